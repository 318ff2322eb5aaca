// A block game as it stands still (no piece being placed, no line or group clearing), as a
// value that is written as a kept game's text record and read back: everything the rules need
// to go on exactly as the game would have.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "game/kept/kept_game_basics.h"

namespace game {

struct KeptTrayPiece {
  std::string name;          // the piece, e.g. "Bl_Tet_L"; "" for a slot already placed
  int turns = 0;             // quarter turns as dealt (0 to 3)
  std::vector<int> colours;  // each mino's colour index, in the piece's child order
  friend bool operator==(const KeptTrayPiece&, const KeptTrayPiece&) = default;
};

struct KeptBlockGame : KeptGameBasics {
  std::vector<std::vector<int>> cells;  // cells[x][y]: the colour index there, 0 where empty
  std::array<KeptTrayPiece, 3> tray;   // the deal's three slots
  friend bool operator==(const KeptBlockGame&, const KeptBlockGame&) = default;
};

// What a record must agree with to be continued on a board.
struct KeptBlockRules {
  int boardSize = 0;    // the board's columns and rows
  int colourCount = 0;  // colour indices 1 .. colourCount - 1 are cells' colours
  // The number of minos of a piece the block game deals; 0 for any other name.
  std::function<size_t(const std::string& piece)> minosOf;
};

std::string WriteKeptBlockGame(const KeptBlockGame& game);
// The game the record holds, or what is wrong with it (a record of another format version, a
// difficulty, piece, turn or colour the game does not have, cells off the board, ...).
std::variant<KeptBlockGame, std::string> ReadKeptBlockGame(const std::string& record, const KeptBlockRules& rules);

}  // namespace game
