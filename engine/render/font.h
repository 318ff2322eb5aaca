// The game's font: line layout from a baked font, whose atlas it adds to the texture store.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/baked_font.h"
#include "engine/render/image.h"

namespace engine {

class Font {
 public:
  using GlyphQuad = engine::GlyphQuad;

  // Takes the baked glyphs and kerning and adds the atlas to `textures`.
  Font(BakedFont baked, TextureStore& textures);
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
