// The game's font: glyphs decoded by FreeType and baked into one atlas texture, and line layout.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

class Font {
 public:
  // One glyph's quad, in units of the line height: pen origin at the left of the baseline,
  // y up. uv as in the atlas (v from the top row).
  struct GlyphQuad {
    Vec2 min, max;
    Vec2 uvMin, uvMax;
  };

  // Loads a TrueType or OpenType file and bakes every character it maps, at `pixelHeight` (the
  // height of a line), into an atlas added to `textures`: the game's font is cut to the
  // characters the game shows, so the atlas holds just those. Throws AssetError naming the file
  // and the problem when it is missing, damaged, not a font, maps no characters or more than a
  // game's font would, or has glyphs too large for the atlas; then no atlas is added.
  Font(const std::string& path, TextureStore& textures, float pixelHeight = 64);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Appends the quads of one line of UTF-8 text (no line breaks) and returns the line's
  // advance width in line heights. Characters the font lacks are drawn as '?'.
  float layoutLine(std::string_view utf8, std::vector<GlyphQuad>& out) const;
  // The advance width of one line, in line heights.
  float lineWidth(std::string_view utf8) const;
  // Distance from the baseline up to the top of capitals and down to descenders, in line heights.
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }
  TextureId texture() const { return texture_; }

 private:
  struct Impl;
  Impl* impl_;
  TextureId texture_ = 0;
  float ascent_ = 0.8f;
  float descent_ = 0.2f;
};

}  // namespace engine
