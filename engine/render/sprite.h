// A picture to draw: a texture and its size in world units (its pixels / 100).
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

inline constexpr float kPixelsPerUnit = 100.0f;

struct Sprite {
  TextureId texture = 0;
  Vec2 size;         // world units
  std::string path;  // the asset it came from, e.g. "sprites/cell.png"; empty for none
  explicit operator bool() const { return !path.empty(); }
  friend bool operator==(const Sprite& a, const Sprite& b) { return a.path == b.path; }
};

}  // namespace engine
