// An Ascendo game as it stands still (a piece rising, no landing being handled, no rise or
// clearing pass under way), as a value that is written as a kept game's text record and read
// back: everything the rules need to go on exactly as the game would have.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "game/kept/kept_game_basics.h"

namespace game {

// One of the piece's hold-to-repeat gates: the side one, or the vertical one that the up control
// and the rise timer share.
struct KeptHold {
  bool movedImmediate = false;  // the first move of the present hold is made
  float waitTimer = 0;          // time gathered toward the wait before repeats
  float repeatTimer = 0;        // time gathered toward the next repeat
  friend bool operator==(const KeptHold&, const KeptHold&) = default;
};

struct KeptRisingPiece {
  std::string name;          // e.g. "Bl_Tet_T"
  int x = 0, y = 0;          // where its origin stands on the board
  int turns = 0;             // quarter turns counter-clockwise (0 to 3)
  std::vector<int> colours;  // each mino's colour index, in the piece's child order
  bool onBoard = false;      // the board lists its cells: it has moved or turned since it came in
  float riseTimer = 0;       // seconds its rise timer has run (game/brick/rise_timer.h)
  KeptHold side, vertical;
  friend bool operator==(const KeptRisingPiece&, const KeptRisingPiece&) = default;
};

struct KeptNextPiece {
  std::string name;
  std::vector<int> colours;
  friend bool operator==(const KeptNextPiece&, const KeptNextPiece&) = default;
};

struct KeptBrickGame : KeptGameBasics {
  int scoreCount = 0;                   // points gathered toward the next speed level
  int speed = 1;                        // the speed level
  int tetrominoLandCount = 0;           // landings since the last row clear or line feed
  std::vector<std::vector<int>> cells;  // cells[x][y]: the settled cell's colour index, 0 where none
  KeptRisingPiece piece;                // the piece in play
  KeptNextPiece preview;                // the next piece, in the "Next" box
  friend bool operator==(const KeptBrickGame&, const KeptBrickGame&) = default;
};

// What a record must agree with to be continued.
struct KeptBrickRules {
  int width = 0, height = 0;    // the board's columns and rows
  int colourCount = 0;          // colour indices 1 .. colourCount - 1 are cells' colours
  int topSpeedLevel = 0;        // speed levels run from 1 to this
  int landingsPerLineFeed = 0;  // the landing counter stays below this
  // The local positions of the minos of a piece a brick table deals, in child order; none for
  // any other name.
  std::function<std::vector<engine::Vec2>(const std::string& piece)> minosOf;
};

std::string WriteKeptBrickGame(const KeptBrickGame& game);
// The game the record holds, or what is wrong with it (a record of another format version, a
// difficulty, piece, turn or colour the game does not have, cells off the board, a piece in play
// off the board or on settled cells, a speed level or a counter the game never reaches, ...).
std::variant<KeptBrickGame, std::string> ReadKeptBrickGame(const std::string& record, const KeptBrickRules& rules);

}  // namespace game
