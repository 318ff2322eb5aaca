/*
 * Turns pixel rectangles and lines of text into quads appended to the draw list. The text goes
 * through the font's line layout, whose glyph quads are in units of one line height.
 */
#include "engine/render/screen_drawing.h"

#include <vector>

#include "engine/render/font.h"

namespace engine {

void drawScreenRect(DrawList& out, Vec2 min, Vec2 max, Color color) {
  const Vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
  out.addQuad(0, corners, {0, 0}, {1, 1}, color);
}

void drawScreenText(DrawList& out, const Font& font, std::string_view text, Vec2 centre,
                    float height, Color color) {
  std::vector<Font::GlyphQuad> glyphs;
  float width = font.layoutLine(text, glyphs) * height;
  float left = centre.x - width * 0.5f;
  // Raises the baseline from the line's lower edge by the descent's share: with height 20, centre
  // 100, ascent 0.8 and descent 0.2, it is 90 + 4 = 94.
  float baseline = centre.y - height * 0.5f + height * font.descent() / (font.ascent() + font.descent());
  for (const Font::GlyphQuad& g : glyphs) {
    Vec2 min{left + g.min.x * height, baseline + g.min.y * height};
    Vec2 max{left + g.max.x * height, baseline + g.max.y * height};
    const Vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    out.addQuad(font.texture(), corners, g.uvMin, g.uvMax, color);
  }
}

}  // namespace engine
