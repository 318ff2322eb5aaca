// Ascendo's four on-screen controls, by the names of their hit areas: the piece reads which of
// them is under the pointer.
#pragma once

#include <string_view>

namespace game {

inline constexpr const char* kButtonLeft = "button_left";
inline constexpr const char* kButtonRight = "button_right";
inline constexpr const char* kButtonUp = "button_up";
inline constexpr const char* kButtonRotate = "button_rotate";

inline bool IsBrickControl(std::string_view name) {
  return name == kButtonLeft || name == kButtonRight || name == kButtonUp || name == kButtonRotate;
}

}  // namespace game
