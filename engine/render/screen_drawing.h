// Drawing straight in screen pixels, over the scene: what the engine itself shows (notices)
// and what the advertising stand-in shows (placeholder adverts).
#pragma once

#include <string_view>

#include "engine/render/draw_list.h"

namespace engine {

class Font;

// A filled rectangle between two pixel corners.
void drawScreenRect(DrawList& out, Vec2 min, Vec2 max, Color color);
// One line of text centred on a pixel point, `height` pixels a line.
void drawScreenText(DrawList& out, const Font& font, std::string_view text, Vec2 centre,
                    float height, Color color);

}  // namespace engine
