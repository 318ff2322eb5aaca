#include "engine/render/font.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/assets/asset_error.h"

namespace engine {

namespace {

constexpr char32_t kFallback = '?';
constexpr int kPadding = 2;       // empty texels around each glyph, so filtering never bleeds
constexpr int kOversampleX = 2;   // sharper horizontal edges when text lands between pixels
constexpr int kMaxAtlasSide = 4096;
constexpr size_t kMaxFileBytes = size_t(64) << 20;
// How far, in line heights, a glyph's box, advance or kerning may reach from the pen. Real
// fonts stay within two; anything beyond this is a damaged or hostile file.
constexpr double kMaxGlyphReach = 8;
// A line is between a quarter of an em and eight ems tall in any font meant for reading.
constexpr double kMinLinePerEm = 0.25;
constexpr double kMaxLinePerEm = 8;

// A font for the game holds the few characters it shows; more than this many is not one (and
// would cost a kerning lookup for every pair of them).
constexpr size_t kMostCharacters = 1024;

// Reads the whole file, refusing one too large to be a font before it fills memory.
std::vector<unsigned char> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetError(path + ": cannot open the font file");
  std::vector<unsigned char> bytes;
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    bytes.insert(bytes.end(), chunk, chunk + in.gcount());
    if (bytes.size() > kMaxFileBytes)
      throw AssetError(path + ": the font file is too large (over " +
                       std::to_string(kMaxFileBytes >> 20) + " MB)");
  }
  if (in.bad()) throw AssetError(path + ": cannot read the font file");
  return bytes;
}

// FreeType's own wording for an error code (its library is built without the strings).
const char* freeTypeMessage(FT_Error error) {
#undef FTERRORS_H_
#define FT_ERROR_START_LIST switch (FT_ERROR_BASE(error)) {
#define FT_ERRORDEF(e, v, s) \
  case v:                    \
    return s;
#define FT_ERROR_END_LIST }
#include FT_ERRORS_H
  return "unknown error";
}

std::string describe(char32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", unsigned(code));
  return text;
}

struct FreeTypeRelease {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryHandle = std::unique_ptr<std::remove_pointer_t<FT_Library>, FreeTypeRelease>;
using FaceHandle = std::unique_ptr<std::remove_pointer_t<FT_Face>, FreeTypeRelease>;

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

struct Glyph {
  uint32_t index = 0;     // in the font, for kerning
  float advance = 0;      // line heights
  bool blank = true;      // nothing to draw (space)
  Font::GlyphQuad quad;   // relative to the pen
};

// What baking a font file leaves behind: no FreeType state, only measures and the atlas.
struct BakedFont {
  std::unordered_map<char32_t, Glyph> glyphs;
  // Kerning between two glyph indices (left << 32 | right), in line heights; only the pairs
  // that move the pen are kept.
  std::unordered_map<uint64_t, float> kerning;
  float ascent = 0, descent = 0;
  Image atlas;
};

// Decodes a font file with FreeType and bakes every character it maps into one atlas. Every
// problem with the file surfaces as an AssetError naming it; sizes are checked before
// anything is allocated for them, so a damaged file cannot ask for a huge atlas.
class AtlasBaker {
 public:
  AtlasBaker(const std::string& path, const std::vector<unsigned char>& bytes, float pixelHeight)
      : path_(path), pixelHeight_(pixelHeight) {
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library), "cannot start the font decoder");
    library_.reset(library);
    FT_Face face = nullptr;
    FT_Error error =
        FT_New_Memory_Face(library, bytes.data(), FT_Long(bytes.size()), 0, &face);
    if (error) fail(std::string("not a readable font (") + freeTypeMessage(error) + ")");
    face_.reset(face);
    if (!FT_IS_SCALABLE(face)) fail("not a scalable font");
  }

  BakedFont bake() {
    FT_Face face = face_.get();
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0)
      fail("the font has no Unicode character map");
    setSize();
    BakedFont baked;
    baked.ascent = float(face->ascender) / float(lineUnits_);
    baked.descent = float(-face->descender) / float(lineUnits_);

    width_ = 256;
    while (float(width_) < pixelHeight_ * 16 && width_ < kMaxAtlasSide) width_ *= 2;
    renderEveryCharacter();

    // The atlas holds coverage alone, drawn as white at that alpha: a label's colour tints it.
    baked.atlas = pack();
    float toU = 1 / float(baked.atlas.width), toV = 1 / float(baked.atlas.height);
    for (const Pending& p : pending_) {
      Glyph& glyph = baked.glyphs[p.code];
      glyph = p.glyph;
      if (glyph.blank) continue;
      glyph.quad.uvMin = {float(p.x) * toU, float(p.y) * toV};
      glyph.quad.uvMax = {float(p.x + p.width) * toU, float(p.y + p.rows) * toV};
    }
    readKerning(baked);
    return baked;
  }

 private:
  struct Pending {
    char32_t code = 0;
    Glyph glyph;
    int width = 0, rows = 0;           // texels
    std::vector<uint8_t> coverage;     // width * rows, rows from the top
    int x = 0, y = 0;                  // place in the atlas
  };

  [[noreturn]] void fail(const std::string& problem) const { throw AssetError(path_ + ": " + problem); }
  void check(FT_Error error, const std::string& doing) const {
    if (error) fail(doing + " (" + freeTypeMessage(error) + ")");
  }
  [[noreturn]] void tooLarge() const { fail("glyphs too large for the font atlas"); }

  // Picks the size whose line (ascent + descent) is `pixelHeight` tall, as near as the font
  // allows: TrueType fonts may round their size to whole pixels per em, so the scale actually
  // set is read back and every measure is taken from it.
  void setSize() {
    FT_Face face = face_.get();
    lineUnits_ = int(face->ascender) - int(face->descender);
    if (lineUnits_ <= 0) fail("the font has no line height");
    double em = face->units_per_EM;
    if (!(em > 0) || lineUnits_ < em * kMinLinePerEm || lineUnits_ > em * kMaxLinePerEm)
      fail("implausible line height (ascent + descent of " + std::to_string(lineUnits_) +
           " font units for an em of " + std::to_string(face->units_per_EM) + ")");
    double ppem = std::round(double(pixelHeight_) * em / lineUnits_);
    if (ppem > kMaxAtlasSide) tooLarge();
    check(FT_Set_Pixel_Sizes(face, 0, FT_UInt(std::max(ppem, 1.0))), "cannot size the font");
    const FT_Size_Metrics& metrics = face->size->metrics;
    double yPixelsPerUnit = double(metrics.y_scale) / 65536 / 64;
    double xPixelsPerUnit = double(metrics.x_scale) / 65536 / 64;
    linePixels_ = lineUnits_ * yPixelsPerUnit;
    if (!(linePixels_ > 0) || !(xPixelsPerUnit > 0)) fail("cannot size the font");
    kernUnitToLine_ = xPixelsPerUnit / linePixels_;
    FT_Matrix oversample{kOversampleX * 0x10000, 0, 0, 0x10000};
    FT_Set_Transform(face, &oversample, nullptr);
  }

  // Every character the font maps: the game's font is cut to the characters the game shows.
  void renderEveryCharacter() {
    FT_Face face = face_.get();
    FT_UInt index = 0;
    for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0;
         code = FT_Get_Next_Char(face, code, &index)) {
      if (pending_.size() == kMostCharacters)
        fail("the font maps more than " + std::to_string(kMostCharacters) +
             " characters (cut it to the ones the game shows)");
      renderGlyph(char32_t(code), index);
    }
    if (pending_.empty()) fail("the font maps no characters");
  }

  // Loads one character's outline, checks its measures and renders its coverage, filtered
  // horizontally over the oversampled texels.
  void renderGlyph(char32_t code, FT_UInt index) {
    FT_Face face = face_.get();
    check(FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP),
          "cannot load the glyph for " + describe(code));
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
      fail("the glyph for " + describe(code) + " is not an outline");

    Pending p;
    p.code = code;
    p.glyph.index = index;
    double advance = double(slot->linearHoriAdvance) / 65536 / linePixels_;
    if (!(advance >= 0 && advance <= kMaxGlyphReach))
      fail("the glyph for " + describe(code) + " has an implausible advance");
    p.glyph.advance = float(advance);

    // The outline's box in 26.6 pixels, x oversampled: checked before FreeType allocates
    // a bitmap for it.
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    const double toLineX = 1 / (64.0 * kOversampleX * linePixels_), toLineY = 1 / (64 * linePixels_);
    for (double reach : {double(box.xMin) * toLineX, double(box.xMax) * toLineX,
                         double(box.yMin) * toLineY, double(box.yMax) * toLineY})
      if (!(std::abs(reach) <= kMaxGlyphReach))
        fail("the glyph for " + describe(code) + " reaches implausibly far from its origin");
    if (slot->outline.n_contours > 0) {
      double texelsWide = std::ceil(double(box.xMax) / 64) - std::floor(double(box.xMin) / 64);
      double texelsTall = std::ceil(double(box.yMax) / 64) - std::floor(double(box.yMin) / 64);
      reserve(texelsWide + kOversampleX, texelsTall + 1);
      check(FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL), "cannot draw the glyph for " + describe(code));
      copyCoverage(slot, p);
    }
    pending_.push_back(std::move(p));
  }

  // Counts a glyph's texels against the largest atlas before they are allocated.
  void reserve(double texelsWide, double texelsTall) {
    if (texelsWide + 2 * kPadding > width_ || texelsTall + 2 * kPadding > kMaxAtlasSide) tooLarge();
    texelsUsed_ += (texelsWide + kPadding) * (texelsTall + kPadding);
    if (texelsUsed_ > double(width_) * kMaxAtlasSide) tooLarge();
  }

  void copyCoverage(FT_GlyphSlot slot, Pending& p) const {
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return;  // an outline with no area
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.num_grays != 256 || !bitmap.buffer)
      fail("the glyph for " + describe(p.code) + " was drawn in an unexpected format");
    const int sourceWidth = int(bitmap.width), rows = int(bitmap.rows);
    const int width = sourceWidth + kOversampleX - 1;
    if (width + 2 * kPadding > width_ || rows + 2 * kPadding > kMaxAtlasSide) tooLarge();
    const ptrdiff_t pitch = bitmap.pitch;
    if (std::abs(pitch) < sourceWidth)
      fail("the glyph for " + describe(p.code) + " was drawn in an unexpected format");
    // A negative pitch stores the rows bottom up, starting from the buffer.
    const unsigned char* top = pitch >= 0 ? bitmap.buffer : bitmap.buffer - pitch * (rows - 1);

    p.width = width;
    p.rows = rows;
    p.coverage.assign(size_t(width) * size_t(rows), 0);
    for (int row = 0; row < rows; ++row) {
      const unsigned char* source = top + pitch * row;
      uint8_t* target = &p.coverage[size_t(row) * size_t(width)];
      // Texel i averages the oversampled texels i - kOversampleX + 1 .. i.
      int sum = 0;
      for (int i = 0; i < width; ++i) {
        if (i < sourceWidth) sum += source[i];
        if (i >= kOversampleX) sum -= source[i - kOversampleX];
        target[i] = uint8_t(sum / kOversampleX);
      }
    }
    // The filter widens the glyph by kOversampleX - 1 texels, half of them on each side.
    const double left = (slot->bitmap_left - (kOversampleX - 1) * 0.5) / kOversampleX;
    const double topY = slot->bitmap_top;
    p.glyph.blank = false;
    p.glyph.quad.min = {float(left / linePixels_), float((topY - rows) / linePixels_)};
    p.glyph.quad.max = {float((left + double(width) / kOversampleX) / linePixels_),
                        float(topY / linePixels_)};
  }

  // Shelf packing: the tallest glyphs first, left to right, a new shelf when a row is full;
  // the atlas is the smallest doubling height that holds every shelf.
  Image pack() {
    std::vector<Pending*> order;
    for (Pending& p : pending_)
      if (!p.glyph.blank) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(),
                     [](const Pending* a, const Pending* b) { return a->rows > b->rows; });
    int x = kPadding, y = kPadding, shelf = 0;
    for (Pending* p : order) {
      if (x + p->width + kPadding > width_) {
        x = kPadding;
        y += shelf + kPadding;
        shelf = 0;
      }
      p->x = x;
      p->y = y;
      x += p->width + kPadding;
      shelf = std::max(shelf, p->rows);
    }
    const int needed = y + shelf + kPadding;
    int height = 64;
    while (height < needed && height <= kMaxAtlasSide) height *= 2;
    if (height > kMaxAtlasSide) tooLarge();

    Image atlas{width_, height, std::vector<uint8_t>(size_t(width_) * size_t(height), 0),
                PixelFormat::Coverage};
    for (const Pending* p : order)
      for (int row = 0; row < p->rows; ++row)
        std::copy_n(&p->coverage[size_t(row) * size_t(p->width)], p->width,
                    &atlas.pixels[size_t(p->y + row) * size_t(width_) + size_t(p->x)]);
    return atlas;
  }

  // The font's kerning between every two of its characters, read once so that laying out text
  // never goes back to the file.
  void readKerning(BakedFont& baked) const {
    FT_Face face = face_.get();
    if (!FT_HAS_KERNING(face)) return;
    for (const Pending& left : pending_)
      for (const Pending& right : pending_) {
        FT_Vector kern{0, 0};
        check(FT_Get_Kerning(face, left.glyph.index, right.glyph.index, FT_KERNING_UNSCALED, &kern),
              "cannot read the font's kerning");
        if (kern.x == 0) continue;
        double amount = double(kern.x) * kernUnitToLine_;
        if (!(std::abs(amount) <= kMaxGlyphReach)) fail("the font's kerning is implausible");
        baked.kerning[uint64_t(left.glyph.index) << 32 | right.glyph.index] = float(amount);
      }
  }

  const std::string& path_;
  float pixelHeight_;
  LibraryHandle library_;  // declared before the face: it must outlive it
  FaceHandle face_;
  int lineUnits_ = 0;           // ascent + descent in font units
  double linePixels_ = 0;       // the same, in atlas pixels
  double kernUnitToLine_ = 0;
  int width_ = 0;               // of the atlas
  double texelsUsed_ = 0;
  std::vector<Pending> pending_;
};

}  // namespace

struct Font::Impl {
  std::unordered_map<char32_t, Glyph> glyphs;
  std::unordered_map<uint64_t, float> kerning;  // as in BakedFont
  const Glyph* fallback = nullptr;

  const Glyph* find(char32_t code) const {
    auto it = glyphs.find(code);
    return it != glyphs.end() ? &it->second : fallback;
  }

  float kern(uint32_t left, uint32_t right) const {
    if (kerning.empty()) return 0;
    auto it = kerning.find(uint64_t(left) << 32 | right);
    return it != kerning.end() ? it->second : 0;
  }

  // Lays out one line, appending quads to `out` when given; returns the advance width.
  float layout(std::string_view utf8, std::vector<GlyphQuad>* out) const {
    float pen = 0;
    const Glyph* previous = nullptr;
    for (size_t at = 0; at < utf8.size();) {
      const Glyph* glyph = find(decodeUtf8(utf8, at));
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

Font::Font(const std::string& path, TextureStore& textures, float pixelHeight) {
  if (!(pixelHeight > 0) || !std::isfinite(pixelHeight))
    throw std::invalid_argument("Font: pixel height must be positive");
  auto impl = std::make_unique<Impl>();
  // FreeType reads the face from these bytes, so they outlive the baker.
  const std::vector<unsigned char> bytes = readFile(path);
  if (bytes.empty()) throw AssetError(path + ": the font file is empty");
  BakedFont baked = AtlasBaker(path, bytes, pixelHeight).bake();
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
