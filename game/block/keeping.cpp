// The block game kept and continued: the game as a value at each point where it stands still,
// and set back on a fresh board from that value.
#include <optional>
#include <string>

#include "engine/engine.h"
#include "game/block/block_in_game.h"
#include "game/block/landing.h"
#include "game/board/brick_inv_mino.h"
#include "game/board/settled_cell.h"
#include "game/kept/kept_block_game.h"
#include "game/kept/kept_games.h"
#include "game/modes/run_state.h"
#include "game/pieces/deal_tables.h"  // kPieceKeyPrefix
#include "game/pieces/mino_colouring.h"
#include "game/pieces/deal_random.h"

namespace game {

// A sweep removes its cells over many steps, so a value taken while sweepsUnderWay is above zero
// would hold a half-cleared board. KeepGame does nothing until all three conditions hold.
bool BlockInGame::StandsStill() const { return BlockInGame_bool && sweepsUnderWay == 0 && !IsFindWhatToDelete; }

void BlockInGame::KeepGame() {
  if (!StandsStill() || gridWidth() == 0) return;
  const PlayMode* mode = CurrentPlayMode(engine());
  if (!mode) return;
  KeptBlockGame kept;
  kept.difficulty = KeptDifficulty(runState(engine()));
  kept.score = score;
  // Indexed by column, then row, with 0 for an empty cell. A filled cell's colour must therefore
  // differ from 0, or ContinueOnBoard would leave it out.
  kept.cells.assign(size_t(gridWidth()), std::vector<int>(size_t(gridHeight()), 0));
  for (int x = 0; x < gridWidth(); ++x)
    for (int y = 0; y < gridHeight(); ++y)
      if (const engine::GameObject* cell = grid.at(x, y)) kept.cells[size_t(x)][size_t(y)] = CellColour(*cell);
  std::array<TraySlot, 3> slots = TraySlots();
  for (size_t i = 0; i < slots.size(); ++i) {
    const engine::GameObject* piece = slots[i].piece.get();
    // A piece placed this very frame goes with the frame: its slot is empty.
    if (!piece || piece->markedForDestruction()) continue;
    // A slot skipped above keeps its empty name, which ContinueOnBoard takes as no piece.
    KeptTrayPiece& kept_piece = kept.tray[i];
    kept_piece.name = piece->name();
    kept_piece.turns = slots[i].turns;
    for (const engine::GameObject* mino : piece->children()) kept_piece.colours.push_back(CellColour(*mino));
  }
  kept.newBestSignDue = NewHiScoreSignBool;
  kept.spriteIndex = spriteIndex;
  kept.tally = tally;
  kept.random = PieceRandom(engine()).state();
  // The qualifier is needed: inside this member a plain KeepGame would name the member itself.
  game::KeepGame(engine(), mode->key, WriteKeptBlockGame(kept));
}

bool BlockInGame::ContinueKeptGame() {
  const std::optional<KeptBlockGame> kept = TakeKeptGameToContinue(
      engine(), ReadKeptBlockGame, BlockRulesOn(engine(), gridWidth(), static_cast<int>(minoSpritePool.size())));
  if (kept) ContinueOnBoard(*kept);
  return kept.has_value();
}

void BlockInGame::ContinueOnBoard(const KeptBlockGame& kept) {
  score = kept.score;
  if (scoreHud) scoreHud->text = std::to_string(score);
  // Empty kept cells are skipped, not cleared, so the grid has to be empty beforehand, and
  // kept.cells has to cover its full width and height.
  for (int x = 0; x < gridWidth(); ++x)
    for (int y = 0; y < gridHeight(); ++y)
      if (const int colour = kept.cells[size_t(x)][size_t(y)]; colour != 0)
        grid[size_t(x)][size_t(y)] =
            MakeSettledCell(engine(), tetromino_Pole_gr.get(), {float(x), float(y), kPlacedPieceDepth}, minoSpritePool,
                            colour)
                .ref();
  N1 = kept.tray[0].turns, N2 = kept.tray[1].turns, N3 = kept.tray[2].turns;
  // Fetched after the turns are restored, since MakeTrayPiece is given these slots.
  std::array<TraySlot, 3> slots = TraySlots();
  globalX = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    const KeptTrayPiece& piece = kept.tray[i];
    if (piece.name.empty()) continue;
    slots[i].piece = MakeTrayPiece(std::string(kPieceKeyPrefix) + piece.name, slots[i]);
    PaintPieceMinos(*slots[i].piece, minoSpritePool, piece.colours);
    // Counts the pieces made here: names in the first and third slots give 2. A finished sweep
    // needs this above zero to start its follow-up checks.
    ++globalX;
  }
  ArrangeTray();
  NewHiScoreSignBool = kept.newBestSignDue;
  spriteIndex = kept.spriteIndex;
  tally = kept.tally;
  // Set once the pieces are built, so that a draw made while building them cannot shift it.
  PieceRandom(engine()).setState(kept.random);
  // Started last, when the board, the tray and the piece count are complete.
  startSequence(CheckSpawnInstances_Coroutine());
}

}  // namespace game
