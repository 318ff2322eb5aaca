// The eight mode flags of an engine's run state as one value, for tests that set and compare
// them together.
#pragma once

#include <ostream>

#include "game/modes/run_state.h"

namespace testing_support {

// currentModeFlags() fills this by position, so the order of the fields must match the order of
// its list. Nothing here stops several types or difficulties from being set at once.
struct ModeFlags {
  bool brick = false, b8 = false, b10 = false, b12 = false, match3 = false;
  bool classic = false, easy = false, hard = false;
  friend bool operator==(const ModeFlags&, const ModeFlags&) = default;
};

// Writes every flag, so fields left at their default clear what was set before: {.classic = true}
// also turns off easy, hard and all the types.
inline void setModeFlags(engine::Engine& engine, const ModeFlags& f) {
  game::RunState& run = game::runState(engine);
  run.Global_BrickInv_Game_Bool = f.brick;
  run.Global_Block_8_8_Game_Bool = f.b8;
  run.Global_Block_10_10_Game_Bool = f.b10;
  run.Global_Block_12_12_Game_Bool = f.b12;
  run.Global_Match3_Bool = f.match3;
  run.Global_Classic_Bool = f.classic;
  run.Global_Easy_Bool = f.easy;
  run.Global_Hard_Bool = f.hard;
}

inline ModeFlags currentModeFlags(engine::Engine& engine) {
  const game::RunState& run = game::runState(engine);
  return {run.Global_BrickInv_Game_Bool, run.Global_Block_8_8_Game_Bool, run.Global_Block_10_10_Game_Bool,
          run.Global_Block_12_12_Game_Bool, run.Global_Match3_Bool, run.Global_Classic_Bool, run.Global_Easy_Bool,
          run.Global_Hard_Bool};
}

// Brick with classic prints as "type 1000 match3 0 difficulty 100". GoogleTest uses this operator
// to show the values when a comparison fails.
inline std::ostream& operator<<(std::ostream& out, const ModeFlags& f) {
  return out << "type " << f.brick << f.b8 << f.b10 << f.b12 << " match3 " << f.match3
             << " difficulty " << f.classic << f.easy << f.hard;
}

}  // namespace testing_support
