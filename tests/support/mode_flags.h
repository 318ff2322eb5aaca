// The eight mode flags as one value, for tests that set and compare them together.
#pragma once

#include <ostream>

#include "game/modes/game_mode.h"

namespace testing_support {

// Every field starts false, so a test names only the flags it wants, as in {.classic = true}. The
// order of the fields matters, because currentModeFlags() fills them by position.
struct ModeFlags {
  bool brick = false, b8 = false, b10 = false, b12 = false, match3 = false;
  bool classic = false, easy = false, hard = false;
  friend bool operator==(const ModeFlags&, const ModeFlags&) = default;
};

// All eight flags are written, the false ones too, so nothing set earlier shows through.
inline void setModeFlags(const ModeFlags& f) {
  using game::GameMode;
  GameMode::Global_BrickInv_Game_Bool = f.brick;
  GameMode::Global_Block_8_8_Game_Bool = f.b8;
  GameMode::Global_Block_10_10_Game_Bool = f.b10;
  GameMode::Global_Block_12_12_Game_Bool = f.b12;
  GameMode::Global_Match3_Bool = f.match3;
  GameMode::Global_Classic_Bool = f.classic;
  GameMode::Global_Easy_Bool = f.easy;
  GameMode::Global_Hard_Bool = f.hard;
}

inline ModeFlags currentModeFlags() {
  using game::GameMode;
  // Keep this list in the order of the fields: all are bools, so a swapped pair would still
  // compile.
  return {GameMode::Global_BrickInv_Game_Bool, GameMode::Global_Block_8_8_Game_Bool,
          GameMode::Global_Block_10_10_Game_Bool, GameMode::Global_Block_12_12_Game_Bool,
          GameMode::Global_Match3_Bool, GameMode::Global_Classic_Bool, GameMode::Global_Easy_Bool,
          GameMode::Global_Hard_Bool};
}

// A classic brick game prints as "type 1000 match3 0 difficulty 100".
inline std::ostream& operator<<(std::ostream& out, const ModeFlags& f) {
  return out << "type " << f.brick << f.b8 << f.b10 << f.b12 << " match3 " << f.match3
             << " difficulty " << f.classic << f.easy << f.hard;
}

}  // namespace testing_support
