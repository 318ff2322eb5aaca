// Draws a sprite centred on its object, turned and scaled with it.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  Sprite sprite;
  Color color;
  Vec2 size;      // world units before the object's scale; {0, 0} takes the sprite's own size
  int order = 0;  // among drawables at the same depth, higher draws later (on top)

  Vec2 drawnSize() const { return (size.x == 0 && size.y == 0) ? sprite.size : size; }
};

}  // namespace engine
