// A brick game under test: its engine with the real assets, the scene's controller, and the few
// moves the tests make on it (choosing the deal, settling cells, placing the piece in play,
// holding keys and on-screen controls, watching sounds and removals).
//
// Frames are 1/64 s long: every timer of the game then adds up exactly, so a test can name the
// very frame on which a move comes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "game/brick/brick_inv_in_game.h"
#include "game/brick/brick_inv_tetromino.h"
#include "support/block_fixture.h"  // Cell
#include "support/mode_flags.h"

namespace testing_support {

inline constexpr double kBrickFrame = 1.0 / 64.0;

class BrickGame {
 public:
  // A fresh engine, with its run state (flags, sound switch, advert log) as at app start.
  BrickGame();
  BrickGame(const BrickGame&) = delete;
  BrickGame& operator=(const BrickGame&) = delete;

  // Sets the flags the menu sets for this game: the brick type, and the variant and difficulty
  // of `flags` (its type fields are ignored). Call before dealValue() and queuePiece().
  void prepare(ModeFlags flags = {.classic = true});
  // The draw value that deals `piece` from the brick table the current flags select.
  int dealValue(std::string_view piece) const;
  // Queues one piece of the supply: its deal draw, then its colour draws (one for a plain
  // piece, one per mino in Match3).
  void queuePiece(std::string_view piece, const std::vector<int>& colours = {1});
  // Loads the scene and runs `frames` frames (the first one starts the controller, whose board
  // exists from then on).
  void load(int frames = 1);
  void frames(int n);

  // Runs frames until the piece in play has started (its first update has run too); throws
  // when none starts within `limit` frames.
  engine::GameObject& waitForPiece(int limit = 64);
  // The piece in play, or null (none yet, or it has settled).
  engine::GameObject* piece() const;
  // The preview piece, or null.
  engine::GameObject* preview() const;
  game::BrickInvTetromino& drive() const;
  // Puts the piece in play at (x, y) with a turn, and enters it in the board as a move would.
  void placePiece(engine::Vec2 at, float rotation = 0);
  // The board cells of the piece in play (its minos' rounded world positions), sorted.
  std::vector<Cell> pieceCells() const;

  // A settled cell of a colour at (x, y): a "block_pole" under the board group, entered in the
  // board as a landing would.
  engine::GameObject& settle(Cell cell, int colour = 1);
  // Settles every cell of row y but those in `gaps`.
  void settleRow(int y, const std::vector<int>& gaps = {});
  // The landing's hand-over without a piece: the piece in play leaves the board, then the
  // after-landing sequence runs as a landing starts it.
  void landWithoutAPiece();
  bool filled(Cell cell) const;
  // Every occupied board cell, row by row from row 0, left to right.
  std::vector<Cell> filledCells() const;
  // The board's settled cells (the children of the board group still standing), sorted.
  std::vector<Cell> settledCells() const;

  // The controls, as the player works them; each takes effect at the next frame.
  void holdKey(engine::Key key) { engine->rawInput().keyEvent(key, true); }
  void releaseKey(engine::Key key) { engine->rawInput().keyEvent(key, false); }
  // The pointer pressed (one touch) on the centre of a scene object's hit area, held.
  void pressOn(const std::string& path);
  void releasePointer();

  // The cells of the removal effects still on screen, oldest first.
  std::vector<Cell> removalEffects() const;
  // The names of the clips played since the last call.
  std::vector<std::string> sounds();
  // The message of a queued draw that did not fit its draw's range, "" when all fitted.
  std::string drawError();

  std::unique_ptr<engine::Engine> engine;
  game::BrickInvInGame* game = nullptr;
};

}  // namespace testing_support
