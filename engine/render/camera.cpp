/*
 * Maps points between screen pixels and world units about the camera object's position, using one
 * scale for both axes.
 */
#include "engine/render/camera.h"

#include "engine/engine.h"

namespace engine {

float Camera::unitsPerPixel() const {
  float height = engine().screenSize().y;
  // Size 5 on a 1000-pixel-high screen gives 0.01; zero height gives 0, which callers must test
  // before dividing.
  return height > 0 ? (2.0f * orthographicSize) / height : 0.0f;
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
  Vec2 half = engine().screenSize() * 0.5f;
  Vec2 centre = gameObject().position().xy();
  float k = unitsPerPixel();
  return {centre.x + (screen.x - half.x) * k, centre.y + (screen.y - half.y) * k};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
  Vec2 half = engine().screenSize() * 0.5f;
  Vec2 centre = gameObject().position().xy();
  float k = unitsPerPixel();
  if (k == 0) return half;
  return {half.x + (world.x - centre.x) / k, half.y + (world.y - centre.y) / k};
}

Affine2 Camera::worldToScreenTransform() const {
  Vec2 half = engine().screenSize() * 0.5f;
  Vec2 centre = gameObject().position().xy();
  float k = unitsPerPixel();
  // Same result as worldToScreen at zero scale: every point collapses to the screen's middle.
  if (k == 0) return {0, 0, 0, 0, half.x, half.y};
  return {1 / k, 0, 0, 1 / k, half.x - centre.x / k, half.y - centre.y / k};
}

}  // namespace engine
