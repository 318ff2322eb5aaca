/*
 * Drives a real engine and the brick scene for tests, reaching into the controller's grid and
 * object groups to set up and read the board. A test picks its flags with prepare(), queues the
 * draws it wants, then calls load(), which finds the controller that the board methods depend on.
 * The fixture advances time through frames(), so pressed controls wait for the next frame run.
 * Where a test cannot go on, such as with no controller or no piece to place, a std::logic_error
 * says what was absent.
 */
#include "support/brick_fixture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/hit_area.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/brick_inv_mino.h"
#include "game/modes/run_state.h"
#include "game/pieces/cell_symbols.h"
#include "game/pieces/deal_tables.h"
#include "support/test_engine.h"

namespace testing_support {

namespace {
constexpr const char* kScene = "BrickInv_12_18";
constexpr const char* kSettledCell = "prefab/BL_Tetromino/block_pole";

// Compares y first, so (5, 0) comes before (0, 1). filledCells() scans in this same order, so its
// result can be compared directly with the sorted lists.
bool byRowThenColumn(Cell a, Cell b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }

// Rounds instead of truncating, because a turned piece can leave a mino at 2.9999998, which
// belongs to column 3.
Cell cellAt(engine::Vec3 world) {
  return {engine::roundToInt(world.x), engine::roundToInt(world.y)};
}

// An object marked for destruction counts as gone here, even while the reference still resolves to
// it.
engine::GameObject* live(const engine::ObjectRef& ref) {
  engine::GameObject* object = ref.get();
  return object && !object->markedForDestruction() ? object : nullptr;
}
}  // namespace

BrickGame::BrickGame() : engine(makeEngine()) {}

// `flags` is a copy, so the board type can be forced here without touching the caller's value.
// dealValue() later picks its table from the engine's state, not from this argument.
void BrickGame::prepare(ModeFlags flags) {
  flags.brick = true;
  flags.b8 = flags.b10 = flags.b12 = false;
  setModeFlags(*engine, flags);
}

// Draw values count from 1: the first piece of the table is dealt by 1, the third by 3.
int BrickGame::dealValue(std::string_view piece) const {
  const game::DealTable* table = game::SelectedBrickTable(*engine);
  if (!table) throw std::logic_error("no brick table for these flags");
  for (size_t i = 0; i < table->pieces.size(); ++i)
    if (table->pieces[i] == piece) return static_cast<int>(i) + 1;
  throw std::logic_error("piece not in the brick table: " + std::string(piece));
}

void BrickGame::queuePiece(std::string_view piece, const std::vector<int>& colours) {
  engine->random().queue(dealValue(piece));
  for (int colour : colours) engine->random().queue(colour);
}

void BrickGame::load(int n) {
  engine->loadSceneNow(kScene);
  // `game` is null until this lookup. It comes before any frame is run, so a scene without its
  // controller throws here and not somewhere inside a frame.
  game = engine->world().findObjectOfType<game::BrickInvInGame>();
  if (!game) throw std::logic_error("no BrickInvInGame in the brick scene");
  frames(n);
}

void BrickGame::frames(int n) { stepFrames(*engine, n, kBrickFrame); }

engine::GameObject& BrickGame::waitForPiece(int limit) {
  // Looks before it steps, so a piece that has already started is returned without running a
  // frame.
  for (int n = 0; n < limit; ++n) {
    if (engine::GameObject* found = piece())
      if (auto* drive = found->getComponent<game::BrickInvTetromino>(); drive && drive->started()) return *found;
    frames(1);
  }
  throw std::logic_error("no piece came into play");
}

engine::GameObject* BrickGame::piece() const { return live(game->nextTetromino); }

engine::GameObject* BrickGame::preview() const { return live(game->previewTetromino); }

game::BrickInvTetromino& BrickGame::drive() const {
  engine::GameObject* found = piece();
  if (!found) throw std::logic_error("no piece in play");
  return *found->getComponent<game::BrickInvTetromino>();
}

void BrickGame::placePiece(engine::Vec2 at, float rotation) {
  engine::GameObject* found = piece();
  if (!found) throw std::logic_error("no piece in play");
  found->setPosition({at.x, at.y, found->position().z});
  found->setLocalRotation(rotation);
  // Must follow the move and the turn, so that the grid is updated from the piece's new place.
  game->UpdateGrid(*found);
}

std::vector<Cell> BrickGame::pieceCells() const {
  std::vector<Cell> cells;
  if (engine::GameObject* found = piece())
    for (engine::GameObject* mino : found->children()) cells.push_back(cellAt(mino->position()));
  std::sort(cells.begin(), cells.end(), byRowThenColumn);
  return cells;
}

// Needs a board, so load() must have run a frame first. The cell should be empty: settling it
// twice replaces the grid entry but leaves the first object under the group, so settledCells()
// would list the cell twice and filledCells() once.
engine::GameObject& BrickGame::settle(Cell cell, int colour) {
  engine::GameObject& made = engine->instantiate(kSettledCell, game->tetromino_Pole_gr.get(),
                                                 engine::Vec3{float(cell.x), float(cell.y), 0}, 0.0f);
  made.setName("block_pole");
  game::PaintCell(made, game->minoSpritePool, colour);
  entryOf(game->grid, cell) = made.ref();
  return made;
}

// With gaps {0, 4}, columns 0 and 4 stay as they are and the rest of the row gets settle()'s
// default colour.
void BrickGame::settleRow(int y, const std::vector<int>& gaps) {
  for (int x = 0; x < game->gridWidth(); ++x)
    if (std::find(gaps.begin(), gaps.end(), x) == gaps.end()) settle({x, y});
}

void BrickGame::landWithoutAPiece() {
  engine->destroy(piece());
  // The frame lets the destruction go through before the after-landing check looks at the board.
  frames(1);
  game->CheckPoleAfterLanded();
}

bool BrickGame::filled(Cell cell) const {
  return static_cast<bool>(entryOf(game->grid, cell));
}

// Reads the grid, so the piece in play counts too once it has been entered there. settledCells()
// reads the scene's objects instead, and comparing the two shows whether grid and scene agree.
std::vector<Cell> BrickGame::filledCells() const {
  std::vector<Cell> cells;
  for (int y = 0; y < game->gridHeight(); ++y)
    for (int x = 0; x < game->gridWidth(); ++x)
      if (filled({x, y})) cells.push_back({x, y});
  return cells;
}

std::vector<Cell> BrickGame::settledCells() const {
  std::vector<Cell> cells;
  for (engine::GameObject* cell : game->tetromino_Pole_gr->children())
    if (!cell->markedForDestruction()) cells.push_back(cellAt(cell->position()));
  std::sort(cells.begin(), cells.end(), byRowThenColumn);
  return cells;
}

void BrickGame::pressOn(const std::string& path) {
  engine::GameObject* control = engine->world().find(path, true);
  if (!control) throw std::logic_error("no object " + path + " in the brick scene");
  auto* area = control->getComponent<engine::HitArea>();
  if (!area) throw std::logic_error(path + " has no hit area");
  engine::RawInput& raw = engine->rawInput();
  // The hit area's offset is local to the control while the raw pointer is in screen coordinates,
  // so the point goes from local to world to screen.
  raw.pointerScreen = engine->mainCamera()->worldToScreen(control->transformPoint(area->offset));
  raw.touchCount = 1;
  raw.press();
}

void BrickGame::releasePointer() {
  engine->rawInput().release();
  engine->rawInput().touchCount = 0;
}

// Not sorted like the other cell lists, because the order of the world's roots carries the age of
// the effects.
std::vector<Cell> BrickGame::removalEffects() const {
  std::vector<Cell> cells;
  for (engine::GameObject* root : engine->world().roots()) {
    // The start-up effect sits at depth 10; removal effects at -1.
    if (root->name() == "particleEffect(Clone)" && root->position().z == -1.0f)
      cells.push_back(cellAt(root->position()));
  }
  return cells;
}

std::vector<std::string> BrickGame::sounds() {
  std::vector<std::string> names;
  for (const engine::PlayedSound& played : engine->takePlayedSounds()) names.push_back(played.clip);
  return names;
}

std::string BrickGame::drawError() { return engine->random().takeError().value_or(""); }

}  // namespace testing_support
