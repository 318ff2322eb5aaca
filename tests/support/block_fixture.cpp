/*
 * Drives a block-puzzle scene on a real engine for the tests, both by calling the pieces' handlers
 * directly and by feeding raw pointer input through whole frames. Work starts with the board
 * flags, which select the deal table; draws looked up in that table are queued on the engine's
 * random source, and loading the scene then runs the frames that use them. Loading also sets the
 * controller pointer through which the board, the tray and the colour pool are reached, so those
 * calls need a loaded scene. Test mistakes such as a cell off the board or an empty slot throw.
 */
#include "support/block_fixture.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/board/brick_inv_mino.h"
#include "game/modes/run_state.h"
#include "game/pieces/cell_symbols.h"
#include "game/pieces/deal_tables.h"
#include "support/test_engine.h"

namespace testing_support {

namespace {
constexpr const char* kBoardCell = "prefab/BL_Tetromino/block_pole";
constexpr float kLift = 3.5f;  // cells a pressed piece rises above its slot
}  // namespace

std::ostream& operator<<(std::ostream& out, Cell cell) {
  return out << "(" << cell.x << ", " << cell.y << ")";
}

engine::ObjectRef& entryOf(game::Board& board, Cell cell) {
  // Checked before the casts below, since a negative coordinate turned into size_t would become a
  // huge index: -1 gives the largest size_t.
  if (!board.inside({float(cell.x), float(cell.y)}))
    throw std::out_of_range("no cell (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ") on the board");
  return board[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)];
}

BlockGame::BlockGame() : engine(makeEngine()) {}

// Each board flag is assigned, not just the matching one, so a second call clears the first
// choice. A name that matches none leaves all three false.
void BlockGame::prepare(const std::string& scene) {
  game::RunState& run = game::runState(*engine);
  run.Global_Block_8_8_Game_Bool = scene == "Block_8_8";
  run.Global_Block_10_10_Game_Bool = scene == "Block_10_10";
  run.Global_Block_12_12_Game_Bool = scene == "Block_12_12";
  run.Global_Classic_Bool = true;
}

int BlockGame::dealValue(std::string_view piece) const {
  const game::DealTable* table = game::SelectedBlockTable(*engine);
  if (!table) throw std::logic_error("no deal table for these flags");
  // Draw values count from 1, so the piece at index 2 is dealt by 3. If a name appears twice, the
  // lower value is returned.
  for (size_t i = 0; i < table->pieces.size(); ++i)
    if (table->pieces[i] == piece) return static_cast<int>(i) + 1;
  throw std::logic_error("piece not in the table: " + std::string(piece));
}

// The queue order must match the order in which the deal draws: all turns, then all pieces, then
// colours. One value too few or too many shifts the meaning of those after it.
void BlockGame::queueDeal(std::array<int, 3> turns, std::array<std::string_view, 3> pieces,
                          const std::vector<int>& colours) {
  for (int turn : turns) engine->random().queue(turn);
  for (std::string_view piece : pieces) engine->random().queue(dealValue(piece));
  for (int colour : colours) engine->random().queue(colour);
}

void BlockGame::load(const std::string& scene, int n) {
  engine->loadSceneNow(scene);
  game = engine->world().findObjectOfType<game::BlockInGame>();
  if (!game) throw std::logic_error("no BlockInGame in " + scene);
  frames(n);
}

void BlockGame::frames(int n) { stepFrames(*engine, n); }

// Painted first, then entered in the grid; without the last step the cell would be in the scene
// but filled() would not see it.
engine::GameObject& BlockGame::fill(Cell cell, int colour) {
  engine::GameObject& made = looseCell({float(cell.x), float(cell.y)});
  game::PaintCell(made, game->minoSpritePool, colour);
  entryOf(game->grid, cell) = made.ref();
  return made;
}

engine::GameObject& BlockGame::looseCell(engine::Vec2 at) {
  engine::GameObject& made =
      engine->instantiate(kBoardCell, game->tetromino_Pole_gr.get(), engine::Vec3{at.x, at.y, 0.5f}, 0.0f);
  made.setName("block_pole");
  return made;
}

bool BlockGame::filled(Cell cell) const {
  return static_cast<bool>(entryOf(game->grid, cell));
}

// Row by row from y = 0, with x running fastest, so (1, 0) comes before (0, 1); expected lists
// must use this order.
std::vector<Cell> BlockGame::filledCells() const {
  std::vector<Cell> cells;
  for (int y = 0; y < game->gridHeight(); ++y)
    for (int x = 0; x < game->gridWidth(); ++x)
      if (filled({x, y})) cells.push_back({x, y});
  return cells;
}

engine::GameObject* BlockGame::slot(int index) const {
  const engine::ObjectRef* slots[] = {&game->SpawnTetromino_01, &game->SpawnTetromino_02,
                                      &game->SpawnTetromino_03};
  engine::GameObject* piece = slots[index]->get();
  // A piece already marked for destruction counts as gone, even while the slot still refers to it.
  return piece && !piece->markedForDestruction() ? piece : nullptr;
}

engine::GameObject& BlockGame::piece(int index) const {
  engine::GameObject* found = slot(index);
  if (!found) throw std::logic_error("no piece in tray slot " + std::to_string(index));
  return *found;
}

game::BlockTetromino& BlockGame::dragOf(engine::GameObject& piece) const {
  auto* drag = piece.getComponent<game::BlockTetromino>();
  if (!drag || !drag->started()) throw std::logic_error("the piece cannot be dragged yet");
  return *drag;
}

void BlockGame::drop(engine::GameObject& piece, engine::Vec2 target) {
  drag(piece, target);
  release(piece);
}

void BlockGame::drag(engine::GameObject& piece, engine::Vec2 target) {
  game::BlockTetromino& dragged = dragOf(piece);
  // Pressed where the lifted piece will be, the offset is zero and the drag lands exactly.
  const engine::Vec2 lifted{dragged.spawnPosition.x, dragged.spawnPosition.y + kLift};
  dragged.onPointerDown(engine::PointerEvent{lifted});
  // Read only after the press, which sets it.
  const engine::Vec2 offset = dragged.offset.xy();
  dragged.onPointerDrag(engine::PointerEvent{target - offset});
}

void BlockGame::release(engine::GameObject& piece) {
  game::BlockTetromino& dragged = dragOf(piece);
  // The pointer is placed so that adding the offset gives the piece's present position, so letting
  // go does not move it elsewhere.
  dragged.onPointerUp(engine::PointerEvent{piece.position().xy() - dragged.offset.xy()});
}

void BlockGame::dropWithPointer(engine::GameObject& piece, engine::Vec2 target) {
  game::BlockTetromino& drag = dragOf(piece);
  engine::Camera* camera = engine->mainCamera();
  engine::RawInput& raw = engine->rawInput();
  // The press lands on the piece where it rests, not at its lifted place as in drag(), so the
  // offset need not be zero; it is read for the next position only after the press has had its
  // frame.
  raw.pointerScreen = camera->worldToScreen(piece.position().xy());
  raw.press();
  frames(1);
  raw.pointerScreen = camera->worldToScreen(target - drag.offset.xy());
  frames(1);
  raw.release();
  frames(1);
}

void BlockGame::tapWithPointer(engine::GameObject& piece) {
  engine->rawInput().pointerScreen = engine->mainCamera()->worldToScreen(piece.position().xy());
  engine->rawInput().press();
  engine->rawInput().release();
  frames(1);
}

std::vector<Cell> BlockGame::removalEffects() const {
  std::vector<Cell> cells;
  for (engine::GameObject* root : engine->world().roots()) {
    engine::Vec3 at = root->position();
    // The start-up effect sits at depth 10; removal effects at -1.
    if (root->name() == "particleEffect(Clone)" && at.z == -1.0f)
      cells.push_back({static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))});
  }
  return cells;
}

std::vector<std::string> BlockGame::sounds() {
  std::vector<std::string> names;
  for (const engine::PlayedSound& played : engine->takePlayedSounds()) names.push_back(played.clip);
  return names;
}

}  // namespace testing_support
