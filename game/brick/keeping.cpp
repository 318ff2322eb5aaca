// The brick game kept and continued: the game as a value whenever its piece is rising, and set
// back from that value on a fresh board, paused, so that it goes on as it would have.
#include <optional>
#include <string>

#include "engine/engine.h"
#include "game/board/brick_inv_mino.h"
#include "game/board/settled_cell.h"
#include "game/brick/brick_inv_in_game.h"
#include "game/brick/brick_inv_tetromino.h"
#include "game/brick/rise_timer.h"
#include "game/kept/kept_brick_game.h"
#include "game/kept/kept_games.h"
#include "game/modes/run_state.h"
#include "game/pieces/deal_tables.h"  // kPieceKeyPrefix
#include "game/pieces/mino_colouring.h"
#include "game/pieces/deal_random.h"

namespace game {

namespace {

// The colours follow the order of the piece's children and carry no positions. ContinueOnBoard
// hands the list to PaintPieceMinos for a piece made from the same name.
std::vector<int> coloursOf(const engine::GameObject& piece) {
  std::vector<int> colours;
  for (const engine::GameObject* mino : piece.children()) colours.push_back(CellColour(*mino));
  return colours;
}

}  // namespace

// True only while a started, unsettled piece is under its drive's control and a separate preview
// exists. During a spawn both refs name one piece until MakePreviewTetromino replaces the preview.
bool BrickInvInGame::StandsStill() const {
  // The rise and clearing passes run between a landing and the next spawn: while a piece that
  // has come in is rising, none is under way.
  const engine::GameObject* piece = nextTetromino.get();
  const auto* drive = piece ? piece->getComponent<BrickInvTetromino>() : nullptr;
  return brickInvInGame_bool && drive && drive->enabled() && drive->started() && !drive->landed &&
         previewTetromino && previewTetromino != nextTetromino;
}

// Outside a still moment this returns without writing, so whatever was kept earlier is left as it
// is.
void BrickInvInGame::KeepGame() {
  if (!StandsStill()) return;
  const PlayMode* mode = CurrentPlayMode(engine());
  if (!mode) return;
  const engine::GameObject& piece = *nextTetromino;
  const auto& drive = *piece.getComponent<BrickInvTetromino>();
  KeptBrickGame kept;
  kept.difficulty = KeptDifficulty(runState(engine()));
  kept.score = score;
  kept.scoreCount = scoreCount;
  kept.speed = speed;
  kept.tetrominoLandCount = tetrominoLandCount;
  // Columns come first, and 0 marks an empty cell, which is how ContinueOnBoard reads it.
  kept.cells.assign(size_t(gridWidth()), std::vector<int>(size_t(gridHeight()), 0));
  for (int x = 0; x < gridWidth(); ++x)
    for (int y = 0; y < gridHeight(); ++y) {
      const engine::GameObject* cell = grid.at(x, y);
      if (!cell) continue;
      // The grid also holds the rising piece's own cells. They are left out here, or they would
      // come back as settled ones; onBoard tells ContinueOnBoard to enter the piece in the grid
      // again.
      if (cell->parent() == &piece) kept.piece.onBoard = true;
      else kept.cells[size_t(x)][size_t(y)] = CellColour(*cell);
    }
  KeptRisingPiece& rising = kept.piece;
  rising.name = piece.name();
  rising.x = engine::roundToInt(piece.position().x);
  rising.y = engine::roundToInt(piece.position().y);
  // Quarter turns: 270 degrees gives 3, and 360 gives 4 % 4 = 0.
  rising.turns = engine::roundToInt(piece.rotation() / 90) % 4;
  rising.colours = coloursOf(piece);
  const engine::Time& clock = engine().time();
  // The unscaled frame length is passed because a pause sets timeScale to 0. With fallSpeed 0.5,
  // frames of 0.02 and a run of 0.105, the step is 20 frames off, so 0.5 - 19.5 x 0.02 = 0.11 is
  // kept.
  rising.riseTimer = KeptRiseTimerRun(clock.time, drive.fall, fallSpeed, clock.unscaledDeltaTime);
  rising.side = {drive.movedImmediateHorizontal, drive.buttonDownWaitTimerHorizontal, drive.horizontalTimer};
  rising.vertical = {drive.movedImmediateVertical, drive.buttonDownWaitTimerVertical, drive.verticalTimer};
  kept.preview = {previewTetromino->name(), coloursOf(*previewTetromino)};
  kept.newBestSignDue = NewHiScoreSignBool;
  kept.spriteIndex = spriteIndex;
  kept.tally = tally;
  // The preview is already dealt, so this state is the one the next deal draws from.
  kept.random = PieceRandom(engine()).state();
  // The game:: prefix is needed: inside the class the bare name finds this member, not the free
  // function.
  game::KeepGame(engine(), mode->key, WriteKeptBrickGame(kept));
}

// On false nothing of the game has been changed; on true the board is set up and paused.
bool BrickInvInGame::ContinueKeptGame() {
  const KeptBrickRules rules = BrickRulesOn(engine(), static_cast<int>(minoSpritePool.size()));
  const std::optional<KeptBrickGame> kept = TakeKeptGameToContinue(engine(), ReadKeptBrickGame, rules);
  if (kept) ContinueOnBoard(*kept);
  return kept.has_value();
}

// Cells are added without clearing any, so the grid must be empty on entry.
void BrickInvInGame::ContinueOnBoard(const KeptBrickGame& kept) {
  score = kept.score;
  if (scoreHud) scoreHud->text = std::to_string(score);
  scoreCount = kept.scoreCount;
  speed = kept.speed;
  // Only speed is kept, not fallSpeed, so this call has to follow the line that sets speed.
  AssignSpeedAttributes();
  tetrominoLandCount = kept.tetrominoLandCount;
  // A Match3 cell at rest has ended its rise; a plain one never rises.
  const bool atRest = runState(engine()).Global_Match3_Bool;
  for (int x = 0; x < gridWidth(); ++x)
    for (int y = 0; y < gridHeight(); ++y)
      if (const int colour = kept.cells[size_t(x)][size_t(y)]; colour != 0) {
        engine::GameObject& cell =
            MakeSettledCell(engine(), tetromino_Pole_gr.get(), {float(x), float(y), 0}, minoSpritePool, colour);
        // AnyFallingMinos reads this flag, and the Match3 passes wait until no cell has it set.
        cell.getComponent<BrickInvMino>()->activelyFalling = !atRest;
        GridAdd(float(x), float(y), cell);
      }

  const KeptRisingPiece& rising = kept.piece;
  engine::GameObject& piece = MakeTetromino(std::string(kPieceKeyPrefix) + rising.name, tetromino_Falling_gr.get(),
                                            {float(rising.x), float(rising.y)});
  // Turned before UpdateGrid, since the turn moves the child cells.
  piece.setLocalRotation(float(rising.turns) * 90.0f);
  PaintPieceMinos(piece, minoSpritePool, rising.colours);
  if (rising.onBoard) UpdateGrid(piece);
  auto& drive = *piece.getComponent<BrickInvTetromino>();
  // The drive's state is filled in while it is still disabled: riseTimerRunAtStart counts from the
  // piece's start, so it must be in place before setEnabled.
  drive.riseTimerRunAtStart = rising.riseTimer;
  drive.movedImmediateHorizontal = rising.side.movedImmediate;
  drive.buttonDownWaitTimerHorizontal = rising.side.waitTimer;
  drive.horizontalTimer = rising.side.repeatTimer;
  drive.movedImmediateVertical = rising.vertical.movedImmediate;
  drive.buttonDownWaitTimerVertical = rising.vertical.waitTimer;
  drive.verticalTimer = rising.vertical.repeatTimer;
  drive.setEnabled(true);
  nextTetromino = piece;

  const std::string previewKey = std::string(kPieceKeyPrefix) + kept.preview.name;
  previewTetromino = MakeTetromino(previewKey, tetromino_Preview_gr.get(), previewTetrominoPosition);
  // The kept colours take the place of the random ones a new preview gets.
  PaintPieceMinos(*previewTetromino, minoSpritePool, kept.preview.colours);
  ArrangePreviewTetromino();

  NewHiScoreSignBool = kept.newBestSignDue;
  spriteIndex = kept.spriteIndex;
  tally = kept.tally;
  // Set after both pieces are made, so nothing drawn during the set-up can shift the coming deals.
  PieceRandom(engine()).setState(kept.random);
  // Makes the next SpawnNextTetromino promote the preview instead of dealing a first piece.
  gameStarted = true;
  // The player comes back to it: it waits for the resume button.
  PauseGame();
}

}  // namespace game
