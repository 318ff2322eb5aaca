// World boxes of what a scene draws and takes presses on, for tests of what fits the screen.
#pragma once

#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/font.h"
#include "engine/render/text_label.h"

namespace engine {
class Engine;
}

namespace testing_support {

inline constexpr float kBoxSlack = 1e-3f;  // rounding of the transforms

struct Box {
  engine::Vec2 min, max;
  bool inside(const Box& o, float margin = 0) const {
    return min.x >= o.min.x + margin - kBoxSlack && min.y >= o.min.y + margin - kBoxSlack &&
           max.x <= o.max.x - margin + kBoxSlack && max.y <= o.max.y - margin + kBoxSlack;
  }
  bool covers(const Box& o) const { return o.inside(*this); }
  bool apartFrom(const Box& o) const {
    return max.x <= o.min.x || min.x >= o.max.x || max.y <= o.min.y || min.y >= o.max.y;
  }
};
std::ostream& operator<<(std::ostream& out, const Box& b);

// The world box of a local rectangle of the object.
Box worldBox(const engine::GameObject& object, engine::Vec2 centre, engine::Vec2 size);
// A label's lines as drawn: each line `size` high, centred on the object vertically, placed
// by its alignment horizontally.
Box labelBox(const engine::TextLabel& label, const engine::Font& font);
// What the main camera shows, in world units.
Box screenBox(engine::Engine& engine);
// The object's path of names from its top object, "a/b/c".
std::string pathOf(const engine::GameObject& object);

}  // namespace testing_support
