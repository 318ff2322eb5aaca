#include "game/pieces/tray_shift.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace game {

namespace {

// One row of the shift table: the pieces it names and the shift, in units of d, for each
// quarter turn. Each shift is the piece's bounding-box centre offset turned with it and negated.
struct ShiftRow {
  std::array<std::string_view, 3> names;  // unused places are empty
  std::array<engine::Vec2, 4> shifts;     // at 0, 90, 180, 270 degrees
};

const ShiftRow kRows[] = {
    {{"Bl_Tet_J", "Bl_Tet_T"}, {{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}}},
    {{"Bl_Tet_L", "Bl_Tet_S", "Bl_Tet_Z"}, {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}}},
    {{"Bl_Tet_O", "Bl_Tet_J_small"}, {{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}}},
    {{"Bl_Tet_I_4", "Bl_Tet_I_2"}, {{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}}},
};

// Rotations read as the same turn: a thousandth of a degree of sum drift on either side.
constexpr double kTurnTolerance = 1e-3;

bool sameTurn(float degrees, double target) {
  double difference = std::fmod(static_cast<double>(degrees) - target, 360.0);
  if (difference < 0) difference += 360.0;
  return difference <= kTurnTolerance || difference >= 360.0 - kTurnTolerance;
}

// 0 to 3 for the first quarter turn the rotation matches, none when it matches none.
std::optional<int> quarterTurn(float degrees) {
  for (int turn = 0; turn < 4; ++turn)
    if (sameTurn(degrees, 90.0 * turn)) return turn;
  return std::nullopt;
}

}  // namespace

engine::Vec2 TrayShift(const std::string& pieceName, float worldRotationDegrees, float d) {
  const std::optional<int> turn = quarterTurn(worldRotationDegrees);
  if (!turn) return {};
  for (const ShiftRow& row : kRows)
    for (std::string_view name : row.names)
      if (!name.empty() && name == pieceName) return row.shifts[*turn] * d;
  return {};
}

}  // namespace game
