// The orthographic camera: the scene's view, centred on its object's position.
//
// Screen coordinates are pixels with the origin at the bottom left. The camera's size is half
// the visible height in world units; the visible width follows from the screen's shape.
#pragma once

#include "engine/core/component.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color background{0, 0, 0, 1};

  // The world point under a screen pixel.
  Vec2 screenToWorld(Vec2 screen) const;
  // The screen pixel of a world point.
  Vec2 worldToScreen(Vec2 world) const;
  // worldToScreen as a transform, to compose with an object's.
  Affine2 worldToScreenTransform() const;
  // World units per screen pixel.
  float unitsPerPixel() const;
};

}  // namespace engine
