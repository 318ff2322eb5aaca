/*
 * Turns key presses into calls on a tray piece: pick lifts it and stands it over the board, move
 * shifts it by whole cells, and Drop or PutBack ends the hold. Each frame update first lets go if
 * the pointer is down or the tray is covered, then handles picking, moving and dropping in that
 * order. The methods share picked_, from which Holds also tells other key users what to leave
 * alone.
 */
#include "game/keyboard/block_keys.h"

#include "engine/engine.h"
#include "engine/input/hit_area.h"
#include "game/block/block_in_game.h"
#include "game/block/block_tetromino.h"
#include "game/access/screen_buttons.h"

namespace game {

namespace {

using engine::Key;

constexpr Key kPickKeys[] = {Key::Digit1, Key::Digit2, Key::Digit3};

}  // namespace

void BlockKeys::start() { game_ = world().findObjectOfType<BlockInGame>(); }

std::array<BlockTetromino*, 3> BlockKeys::pickable() const {
  std::array<BlockTetromino*, 3> pieces{};
  const BlockInGame* game = game_.get();
  if (!game) return pieces;
  const engine::ObjectRef* slots[] = {&game->SpawnTetromino_01, &game->SpawnTetromino_02, &game->SpawnTetromino_03};
  // An empty slot keeps its place as null, so key 2 means the middle slot even when the first is
  // empty.
  for (size_t i = 0; i < 3; ++i) {
    engine::GameObject* piece = slots[i]->get();
    if (!piece || !piece->activeInHierarchy()) continue;
    auto* tetromino = piece->getComponent<BlockTetromino>();
    const auto* area = piece->getComponent<engine::HitArea>();
    // A placed piece's hit area is switched off as it becomes board cells.
    if (tetromino && tetromino->enabled() && area && area->enabled()) pieces[i] = tetromino;
  }
  return pieces;
}

bool BlockKeys::trayInFront() const {
  const BlockInGame* game = game_.get();
  if (!game || !game->BlockInGame_bool) return false;
  // One reachable piece is enough. The hit area can be dereferenced because pickable returns only
  // pieces that have one.
  for (BlockTetromino* piece : pickable())
    if (piece && ReachableNow(world(), *piece->gameObject().getComponent<engine::HitArea>())) return true;
  return false;
}

bool BlockKeys::Holds(Key key) const {
  // A picked piece claims even keys that update ignores; with none picked, the arrows stay free
  // for the menus.
  if (picked_) return key != Key::Shift;
  if (!trayInFront()) return false;
  return key == Key::Tab || key == Key::Digit1 || key == Key::Digit2 || key == Key::Digit3;
}

void BlockKeys::update() {
  const engine::Input& input = engine().input();
  if (input.buttonDown() || input.button()) {
    putBack();
    return;
  }
  // Without this, the return below would leave the piece lifted while a menu covers the tray.
  if (picked_ && !trayInFront()) putBack();
  if (!trayInFront()) return;
  const std::array<BlockTetromino*, 3> pieces = pickable();
  for (size_t i = 0; i < 3; ++i)
    if (input.keyDown(kPickKeys[i]) && pieces[i]) pick(*pieces[i]);
  if (input.keyDown(Key::Tab)) {
    // The next piece to the right of the one picked, round to the first.
    size_t from = 2;
    for (size_t i = 0; i < 3; ++i)
      if (pieces[i] && pieces[i] == picked_.get()) from = i;
    // With nothing picked, from is 2 and the search starts at (2 + 1) % 3 = 0. The third step
    // comes back to the picked piece itself, which pick leaves as it is.
    for (size_t step = 1; step <= 3; ++step) {
      BlockTetromino* next = pieces[(from + step) % 3];
      if (next) {
        pick(*next);
        break;
      }
    }
  }
  BlockTetromino* piece = picked_.get();
  if (!piece) return;
  if (input.keyDown(Key::Left)) move(-1, 0);
  if (input.keyDown(Key::Right)) move(+1, 0);
  if (input.keyDown(Key::Up)) move(0, +1);
  if (input.keyDown(Key::Down)) move(0, -1);
  if (input.keyDown(Key::Escape)) {
    putBack();
  } else if (input.keyDown(Key::Enter) || input.keyDown(Key::Space)) {
    picked_ = {};
    piece->Drop();
  }
}

void BlockKeys::pick(BlockTetromino& piece) {
  if (picked_.get() == &piece) return;
  putBack();
  picked_ = engine::Ref<BlockTetromino>(&piece);
  piece.Lift();
  // The new piece stands where the last one stood, when all of it is on the board there.
  at_ = lastCell_.value_or(startCell());
  // The last spot can be too near the edge for a larger piece; the middle of the board is tried
  // then.
  if (!move(0, 0)) {
    at_ = startCell();
    move(0, 0);
  }
}

void BlockKeys::putBack() {
  if (BlockTetromino* piece = picked_.get()) piece->PutBack();
  picked_ = {};
}

// The piece is moved before the test because the cells are rounded from its minos' world
// positions; if one is off the board, it returns to `from` and at_ is unchanged.
bool BlockKeys::move(int dx, int dy) {
  BlockTetromino* piece = picked_.get();
  const BlockInGame* game = game_.get();
  if (!piece || !game) return false;
  const engine::Vec2 to{at_.x + float(dx), at_.y + float(dy)};
  const engine::Vec3 from = piece->gameObject().position();
  piece->gameObject().setPosition({to.x, to.y, from.z});
  bool onBoard = true;
  for (const engine::GameObject* mino : piece->gameObject().children())
    onBoard = onBoard && game->CheckIsInsideGrid(BlockInGame::Round(mino->position().xy()));
  if (!onBoard) {
    piece->gameObject().setPosition(from);
    return false;
  }
  // The next step counts from at_, not from the object's position. lastCell_ outlives the hold, so
  // the next piece picked starts there.
  at_ = to;
  lastCell_ = to;
  piece->HoldAt(to);
  return true;
}

engine::Vec2 BlockKeys::startCell() const {
  const BlockInGame* game = game_.get();
  return game ? engine::Vec2{float(game->gridWidth() / 2), float(game->gridHeight() / 2)} : engine::Vec2{};
}

}  // namespace game
