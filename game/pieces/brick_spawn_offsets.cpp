#include "game/pieces/brick_spawn_offsets.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

namespace {

template <size_t N>
bool among(const std::array<std::string_view, N>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Entry: pieces whose lowest row is the origin's row enter at the entry cell; those one row
// below it one row higher; the two whose leftmost column is also one to the left, one higher
// and one to the right.
constexpr std::array<std::string_view, 8> kEntryOnOrigin = {"Bl_Tet_I_1", "Bl_Tet_I_2", "Bl_Tet_I_3", "Bl_Tet_I_4",
                                                            "Bl_Tet_L",   "Bl_Tet_S",   "Bl_Tet_U",   "Bl_Tet_Z"};
constexpr std::array<std::string_view, 13> kEntryOneUp = {
    "Bl_Tet_J_big", "Bl_Tet_J",     "Bl_Tet_L_3_big", "Bl_Tet_L_big", "Bl_Tet_L_3", "Bl_Tet_O_3", "Bl_Tet_S_big",
    "Bl_Tet_T_big", "Bl_Tet_T",     "Bl_Tet_X",       "Bl_Tet_Z_big", "Bl_Tet_O_L", "Bl_Tet_O_J"};
constexpr std::array<std::string_view, 2> kEntryOneUpOneRight = {"Bl_Tet_J_small", "Bl_Tet_O"};

// Preview: the negated centre of the minos' bounding box, at the piece scale of 7.
constexpr float kHalfCellInPreview = 3.5f;
constexpr std::array<std::string_view, 2> kPreviewUpRight = {"Bl_Tet_J_small", "Bl_Tet_O"};
constexpr std::array<std::string_view, 2> kPreviewLeft = {"Bl_Tet_I_2", "Bl_Tet_I_4"};
constexpr std::array<std::string_view, 4> kPreviewUp = {"Bl_Tet_J", "Bl_Tet_T", "Bl_Tet_O_L", "Bl_Tet_O_J"};
constexpr std::array<std::string_view, 4> kPreviewDown = {"Bl_Tet_L", "Bl_Tet_S", "Bl_Tet_U", "Bl_Tet_Z"};

}  // namespace

std::optional<engine::Vec3> BrickEntryPosition(const std::string& pieceName, engine::Vec2 entryCell) {
  const float sx = entryCell.x, sy = entryCell.y;
  if (among(kEntryOnOrigin, pieceName)) return engine::Vec3{sx, sy, 0};
  if (among(kEntryOneUp, pieceName)) return engine::Vec3{sx, sy + 1, 0};
  if (among(kEntryOneUpOneRight, pieceName)) return engine::Vec3{sx + 1, sy + 1, 0};
  return std::nullopt;
}

engine::Vec2 BrickPreviewShift(const std::string& pieceName) {
  const float d = kHalfCellInPreview;
  if (among(kPreviewUpRight, pieceName)) return {d, d};
  if (among(kPreviewLeft, pieceName)) return {-d, 0};
  if (among(kPreviewUp, pieceName)) return {0, d};
  if (among(kPreviewDown, pieceName)) return {0, -d};
  return {0, 0};
}

}  // namespace game
