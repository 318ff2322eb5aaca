/*
 * Measures objects, labels and the camera's view as upright boxes in world units, so that they can
 * be compared whatever transforms lie behind them.
 */
#include "support/screen_boxes.h"

#include <algorithm>
#include <sstream>

#include "engine/engine.h"

namespace testing_support {

using engine::Vec2;

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "x " << b.min.x << ".." << b.max.x << ", y " << b.min.y << ".." << b.max.y;
}

Box worldBox(const engine::GameObject& object, Vec2 centre, Vec2 size) {
  const engine::Affine2 toWorld = object.localToWorld();
  // The box starts inside out, so the first corner replaces both limits. All four corners are
  // needed because a turn can make any of them the outermost: a unit square turned 45 degrees
  // gives a box about 1.41 wide.
  Box box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (Vec2 corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
    const Vec2 p = toWorld.apply({centre.x + corner.x * size.x, centre.y + corner.y * size.y});
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  }
  return box;
}

Box labelBox(const engine::TextLabel& label, const engine::Font& font) {
  std::istringstream lines(label.text);
  float width = 0;
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) width = std::max(width, font.lineWidth(line) * label.size);
  // For a width of 4, the centre passed on below is 2 for left, 0 for centred and -2 for right
  // alignment.
  const float left = label.align == engine::TextAlign::Left ? 0 : label.align == engine::TextAlign::Right ? -width : -width / 2;
  // Empty text has no lines but still gets the height of one, with zero width.
  const float height = float(std::max(count, 1)) * label.size;
  return worldBox(label.gameObject(), {left + width / 2, 0}, {width, height});
}

Box screenBox(engine::Engine& engine) {
  const engine::Camera& camera = *engine.mainCamera();
  return {camera.screenToWorld({0, 0}), camera.screenToWorld(engine.screenSize())};
}

std::string pathOf(const engine::GameObject& object) {
  return object.parent() ? pathOf(*object.parent()) + "/" + object.name() : object.name();
}

}  // namespace testing_support
