#include "engine/render/font.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <unordered_map>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/assets/asset_error.h"

namespace engine {

namespace {

constexpr char32_t kFallback = '?';
constexpr int kPadding = 2;           // empty texels around each glyph, so filtering never bleeds
constexpr unsigned kOversampleX = 2;  // sharper horizontal edges when text lands between pixels
constexpr int kMaxAtlasSide = 8192;

// Everything the game may print: ASCII, Latin-1, Cyrillic and a few typographic symbols for
// scores and credits (bullet, ellipsis, dashes, curly quotes, euro, star).
std::vector<int> wantedCodepoints() {
  std::vector<int> codepoints;
  auto addRange = [&](int first, int last) {
    for (int c = first; c <= last; ++c) codepoints.push_back(c);
  };
  addRange(32, 126);
  addRange(160, 255);
  addRange(0x400, 0x45F);
  for (int c : {0x2022, 0x2026, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x20AC, 0x2605})
    codepoints.push_back(c);
  return codepoints;
}

std::vector<unsigned char> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetError(path + ": cannot open the font file");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t readU32(const std::vector<unsigned char>& bytes, size_t at) {
  return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 |
         uint32_t(bytes[at + 3]);
}

// stb_truetype trusts the file's table directory, so check that it lies inside the file before
// handing the bytes over: a truncated or foreign file must fail cleanly, not read past the end.
bool tableDirectoryFits(const std::vector<unsigned char>& bytes, int fontOffset) {
  size_t start = size_t(fontOffset);
  if (fontOffset < 0 || start + 12 > bytes.size()) return false;
  size_t tables = size_t(bytes[start + 4]) << 8 | bytes[start + 5];
  if (tables == 0 || start + 12 + tables * 16 > bytes.size()) return false;
  for (size_t i = 0; i < tables; ++i) {
    size_t entry = start + 12 + i * 16;
    uint64_t offset = readU32(bytes, entry + 8), length = readU32(bytes, entry + 12);
    if (offset + length > bytes.size()) return false;
  }
  return true;
}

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
  struct Glyph {
    int index = 0;        // in the font, for kerning
    float advance = 0;    // line heights
    bool blank = true;    // nothing to draw (space)
    GlyphQuad quad;       // relative to the pen
  };

  std::vector<unsigned char> bytes;  // stb_truetype reads kerning from them while laying out
  stbtt_fontinfo info{};
  float fontUnitToLine = 0;
  std::unordered_map<char32_t, Glyph> glyphs;
  const Glyph* fallback = nullptr;

  Image bakeAtlas(const std::string& path, float pixelHeight);

  const Glyph* find(char32_t code) const {
    auto it = glyphs.find(code);
    return it != glyphs.end() ? &it->second : fallback;
  }

  // Lays out one line, appending quads to `out` when given; returns the advance width.
  float layout(std::string_view utf8, std::vector<GlyphQuad>* out) const {
    float pen = 0;
    int previous = -1;
    for (size_t at = 0; at < utf8.size();) {
      const Glyph* glyph = find(decodeUtf8(utf8, at));
      if (!glyph) continue;
      if (previous >= 0)
        pen += float(stbtt_GetGlyphKernAdvance(&info, previous, glyph->index)) * fontUnitToLine;
      if (out && !glyph->blank) {
        const GlyphQuad& q = glyph->quad;
        out->push_back({{q.min.x + pen, q.min.y}, {q.max.x + pen, q.max.y}, q.uvMin, q.uvMax});
      }
      pen += glyph->advance;
      previous = glyph->index;
    }
    return pen;
  }
};

// Packs the glyphs the font has into the smallest atlas of doubling height that holds them all,
// then renders their coverage. Fills `glyphs`; returns the atlas as white with coverage in
// alpha, so a label's colour tints it.
Image Font::Impl::bakeAtlas(const std::string& path, float pixelHeight) {
  std::vector<int> codepoints;
  for (int c : wantedCodepoints())
    if (stbtt_FindGlyphIndex(&info, c) != 0) codepoints.push_back(c);
  if (codepoints.empty()) throw AssetError(path + ": the font has none of the game's characters");

  std::vector<stbtt_packedchar> packed(codepoints.size());
  stbtt_pack_range range{};
  range.font_size = pixelHeight;
  range.array_of_unicode_codepoints = codepoints.data();
  range.num_chars = int(codepoints.size());
  range.chardata_for_range = packed.data();
  std::vector<stbrp_rect> rects(codepoints.size());

  int width = 256;
  while (float(width) < pixelHeight * 16 && width < kMaxAtlasSide) width *= 2;
  std::vector<unsigned char> coverage;
  int height = 64;
  for (;; height *= 2) {
    if (height > kMaxAtlasSide) throw AssetError(path + ": glyphs too large for the font atlas");
    coverage.assign(size_t(width) * size_t(height), 0);
    stbtt_pack_context context;
    if (!stbtt_PackBegin(&context, coverage.data(), width, height, 0, kPadding, nullptr))
      throw std::bad_alloc();
    stbtt_PackSetOversampling(&context, kOversampleX, 1);
    int count = stbtt_PackFontRangesGatherRects(&context, &info, &range, 1, rects.data());
    stbtt_PackFontRangesPackRects(&context, rects.data(), count);
    bool fits = true;
    for (const stbrp_rect& rect : rects) fits = fits && rect.was_packed;
    if (fits) stbtt_PackFontRangesRenderIntoRects(&context, &info, &range, 1, rects.data());
    stbtt_PackEnd(&context);
    if (fits) break;
  }

  Image atlas{width, height, std::vector<uint8_t>(coverage.size() * 4, 255)};
  for (size_t i = 0; i < coverage.size(); ++i) atlas.rgba[i * 4 + 3] = coverage[i];

  float toLine = 1 / pixelHeight;
  for (size_t i = 0; i < codepoints.size(); ++i) {
    const stbtt_packedchar& p = packed[i];
    Glyph glyph;
    glyph.index = stbtt_FindGlyphIndex(&info, codepoints[i]);
    glyph.advance = p.xadvance * toLine;
    glyph.blank = stbtt_IsGlyphEmpty(&info, glyph.index) != 0;
    // stb measures y down from the baseline; the game's quads have y up.
    glyph.quad.min = {p.xoff * toLine, -p.yoff2 * toLine};
    glyph.quad.max = {p.xoff2 * toLine, -p.yoff * toLine};
    glyph.quad.uvMin = {float(p.x0) / float(width), float(p.y0) / float(height)};
    glyph.quad.uvMax = {float(p.x1) / float(width), float(p.y1) / float(height)};
    glyphs.emplace(char32_t(codepoints[i]), glyph);
  }
  return atlas;
}

Font::Font(const std::string& path, TextureStore& textures, float pixelHeight) {
  if (!(pixelHeight > 0)) throw std::invalid_argument("Font: pixel height must be positive");
  auto impl = std::make_unique<Impl>();
  impl->bytes = readFile(path);
  // Finding the font reads up to 16 header bytes (a font collection's header is the longest).
  int offset = impl->bytes.size() >= 16 ? stbtt_GetFontOffsetForIndex(impl->bytes.data(), 0) : -1;
  if (!tableDirectoryFits(impl->bytes, offset) ||
      !stbtt_InitFont(&impl->info, impl->bytes.data(), offset))
    throw AssetError(path + ": not a TrueType font");

  int ascent = 0, descent = 0;
  stbtt_GetFontVMetrics(&impl->info, &ascent, &descent, nullptr);
  if (ascent - descent <= 0) throw AssetError(path + ": the font has no line height");
  // The line height is ascent + descent, which is what pixelHeight measures when baking.
  ascent_ = float(ascent) / float(ascent - descent);
  descent_ = float(-descent) / float(ascent - descent);
  impl->fontUnitToLine = stbtt_ScaleForPixelHeight(&impl->info, pixelHeight) / pixelHeight;

  Image atlas = impl->bakeAtlas(path, pixelHeight);
  auto fallback = impl->glyphs.find(kFallback);
  impl->fallback = fallback != impl->glyphs.end() ? &fallback->second : nullptr;
  texture_ = textures.add(std::move(atlas), "font");
  impl_ = impl.release();
}

Font::~Font() { delete impl_; }

float Font::layoutLine(std::string_view utf8, std::vector<GlyphQuad>& out) const {
  return impl_->layout(utf8, &out);
}

float Font::lineWidth(std::string_view utf8) const { return impl_->layout(utf8, nullptr); }

}  // namespace engine
