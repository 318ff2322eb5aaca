// The block game kept and continued: the game as a value at each point where it stands still,
// and set back on a fresh board from that value.
#include <string>
#include <utility>
#include <variant>

#include "engine/engine.h"
#include "game/block/block_in_game.h"
#include "game/block/landing.h"
#include "game/board/brick_inv_mino.h"
#include "game/board/settled_cell.h"
#include "game/kept/kept_block_game.h"
#include "game/kept/kept_games.h"
#include "game/modes/run_state.h"
#include "game/pieces/cell_symbols.h"
#include "game/pieces/deal_tables.h"  // kPieceKeyPrefix

namespace game {

namespace {

int colourOf(const engine::GameObject* cell) {
  const auto* mino = cell ? cell->getComponent<BrickInvMino>() : nullptr;
  return mino ? mino->minoIndex : 0;
}

// The first of Classic, Easy and Hard that is set, as the deal tables read them.
std::string difficultyOf(const RunState& run) {
  if (run.Global_Classic_Bool) return "Classic";
  if (run.Global_Easy_Bool) return "Easy";
  if (run.Global_Hard_Bool) return "Hard";
  return "Classic";
}

}  // namespace

bool BlockInGame::StandsStill() const { return BlockInGame_bool && sweepsUnderWay == 0 && !IsFindWhatToDelete; }

void BlockInGame::KeepGame() {
  if (!StandsStill() || gridWidth() == 0) return;
  const std::string mode = CurrentKeptGameMode(engine());
  if (mode.empty()) return;
  KeptBlockGame kept;
  kept.difficulty = difficultyOf(runState(engine()));
  kept.score = score;
  kept.cells.assign(size_t(gridWidth()), std::vector<int>(size_t(gridHeight()), 0));
  for (int x = 0; x < gridWidth(); ++x)
    for (int y = 0; y < gridHeight(); ++y) kept.cells[size_t(x)][size_t(y)] = colourOf(grid.at(x, y));
  std::array<TraySlot, 3> slots = TraySlots();
  for (size_t i = 0; i < slots.size(); ++i) {
    const engine::GameObject* piece = slots[i].piece.get();
    // A piece placed this very frame goes with the frame: its slot is empty.
    if (!piece || piece->markedForDestruction()) continue;
    KeptTrayPiece& kept_piece = kept.tray[i];
    kept_piece.name = piece->name();
    kept_piece.turns = slots[i].turns;
    for (const engine::GameObject* mino : piece->children()) kept_piece.colours.push_back(colourOf(mino));
  }
  kept.newBestSignDue = NewHiScoreSignBool;
  kept.spriteIndex = spriteIndex;
  kept.tally = tally;
  kept.random = engine().random().state();
  game::KeepGame(engine(), mode, WriteKeptBlockGame(kept));
}

bool BlockInGame::ContinueKeptGame() {
  const std::string mode = std::exchange(runState(engine()).continueMode, "");
  if (mode.empty() || mode != CurrentKeptGameMode(engine())) return false;
  KeptBlockRules rules = BlockRulesOn(engine(), gridWidth());
  rules.colourCount = static_cast<int>(minoSpritePool.size());
  auto read = ReadKeptBlockGame(KeptGameRecord(engine(), mode), rules);
  if (const std::string* problem = std::get_if<std::string>(&read)) {
    engine().log("The kept game in slot " + mode + " cannot be continued (" + *problem + "): a new one starts.");
    DropKeptGame(engine(), mode);
    return false;
  }
  ContinueOnBoard(std::get<KeptBlockGame>(read));
  return true;
}

void BlockInGame::ContinueOnBoard(const KeptBlockGame& kept) {
  score = kept.score;
  if (scoreHud) scoreHud->text = std::to_string(score);
  for (int x = 0; x < gridWidth(); ++x)
    for (int y = 0; y < gridHeight(); ++y)
      if (const int colour = kept.cells[size_t(x)][size_t(y)]; colour != 0)
        grid[size_t(x)][size_t(y)] =
            MakeSettledCell(engine(), tetromino_Pole_gr.get(), {float(x), float(y), kPlacedPieceDepth}, minoSpritePool,
                            colour)
                .ref();
  N1 = kept.tray[0].turns, N2 = kept.tray[1].turns, N3 = kept.tray[2].turns;
  std::array<TraySlot, 3> slots = TraySlots();
  globalX = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    const KeptTrayPiece& piece = kept.tray[i];
    if (piece.name.empty()) continue;
    slots[i].piece = MakeTrayPiece(std::string(kPieceKeyPrefix) + piece.name, slots[i]);
    for (size_t m = 0; m < slots[i].piece->childCount(); ++m)
      PaintCell(*slots[i].piece->child(m), minoSpritePool, piece.colours[m]);
    ++globalX;
  }
  ArrangeTray();
  NewHiScoreSignBool = kept.newBestSignDue;
  spriteIndex = kept.spriteIndex;
  tally = kept.tally;
  engine().random().setState(kept.random);
  startSequence(CheckSpawnInstances_Coroutine());
}

}  // namespace game
