// A line (or lines, split at '\n') of text, drawn with the game's font.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class TextLabel : public Component {
 public:
  std::string text;  // UTF-8
  float size = 1;    // height of a line, in world units before the object's scale
  Color color;
  TextAlign align = TextAlign::Center;  // about the object's position; lines are centred vertically
  int order = 0;
};

}  // namespace engine
