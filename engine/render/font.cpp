#include "engine/render/font.h"

#include <memory>
#include <unordered_map>

namespace engine {

namespace {

constexpr char32_t kFallback = '?';

// Decodes one UTF-8 character at `at` and moves past it. A malformed sequence (stray
// continuation byte, truncation, overlong form, surrogate, beyond U+10FFFF) decodes as '?',
// consuming the lead byte and whatever continuation bytes belonged to it.
char32_t decodeUtf8(std::string_view text, size_t& at) {
  auto byte = static_cast<unsigned char>(text[at++]);
  if (byte < 0x80) return byte;
  int extra = byte < 0xC2 ? -1 : byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : byte <= 0xF4 ? 3 : -1;
  if (extra < 0) return kFallback;
  char32_t code = byte & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
      return kFallback;
    code = code << 6 | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  bool valid = code >= kSmallest[extra] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  return valid ? code : kFallback;
}

}  // namespace

struct Font::Impl {
  std::unordered_map<char32_t, BakedGlyph> glyphs;
  std::unordered_map<uint64_t, float> kerning;  // as in BakedFont
  const BakedGlyph* fallback = nullptr;

  const BakedGlyph* find(char32_t code) const {
    auto it = glyphs.find(code);
    return it != glyphs.end() ? &it->second : fallback;
  }

  float kern(uint32_t left, uint32_t right) const {
    if (kerning.empty()) return 0;
    auto it = kerning.find(kerningKey(left, right));
    return it != kerning.end() ? it->second : 0;
  }

  // Lays out one line, appending quads to `out` when given; returns the advance width.
  float layout(std::string_view utf8, std::vector<GlyphQuad>* out) const {
    float pen = 0;
    const BakedGlyph* previous = nullptr;
    for (size_t at = 0; at < utf8.size();) {
      const BakedGlyph* glyph = find(decodeUtf8(utf8, at));
      if (!glyph) continue;
      if (previous) pen += kern(previous->index, glyph->index);
      if (out && !glyph->blank) {
        const GlyphQuad& q = glyph->quad;
        out->push_back({{q.min.x + pen, q.min.y}, {q.max.x + pen, q.max.y}, q.uvMin, q.uvMax});
      }
      pen += glyph->advance;
      previous = glyph;
    }
    return pen;
  }
};

Font::Font(BakedFont baked, TextureStore& textures) {
  auto impl = std::make_unique<Impl>();
  impl->glyphs = std::move(baked.glyphs);
  impl->kerning = std::move(baked.kerning);
  ascent_ = baked.ascent;
  descent_ = baked.descent;
  auto fallback = impl->glyphs.find(kFallback);
  impl->fallback = fallback != impl->glyphs.end() ? &fallback->second : nullptr;
  texture_ = textures.add(std::move(baked.atlas), "font");
  impl_ = impl.release();
}

Font::~Font() { delete impl_; }

float Font::layoutLine(std::string_view utf8, std::vector<GlyphQuad>& out) const {
  return impl_->layout(utf8, &out);
}

float Font::lineWidth(std::string_view utf8) const { return impl_->layout(utf8, nullptr); }

}  // namespace engine
