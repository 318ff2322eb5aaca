#include "engine/render/font_baker/font_baker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/assets/asset_error.h"
#include "engine/assets/whole_file.h"

namespace engine {

namespace {

constexpr int kPadding = 2;       // empty texels around each glyph, so filtering never bleeds
constexpr int kOversampleX = 2;   // sharper horizontal edges when text lands between pixels
constexpr size_t kMaxFileBytes = size_t(64) << 20;  // far past any font meant for a game
// A line is between a quarter of an em and eight ems tall in any font meant for reading.
constexpr double kMinLinePerEm = 0.25;
constexpr double kMaxLinePerEm = 8;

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
    while (float(width_) < pixelHeight_ * 16 && width_ < kMaxFontAtlasSide) width_ *= 2;
    renderEveryCharacter();

    // The atlas holds coverage alone, drawn as white at that alpha: a label's colour tints it.
    baked.atlas = pack();
    float toU = 1 / float(baked.atlas.width), toV = 1 / float(baked.atlas.height);
    for (const Pending& p : pending_) {
      BakedGlyph& glyph = baked.glyphs[p.code];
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
    BakedGlyph glyph;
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
    if (ppem > kMaxFontAtlasSide) tooLarge();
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
    if (texelsWide + 2 * kPadding > width_ || texelsTall + 2 * kPadding > kMaxFontAtlasSide) tooLarge();
    texelsUsed_ += (texelsWide + kPadding) * (texelsTall + kPadding);
    if (texelsUsed_ > double(width_) * kMaxFontAtlasSide) tooLarge();
  }

  void copyCoverage(FT_GlyphSlot slot, Pending& p) const {
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return;  // an outline with no area
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.num_grays != 256 || !bitmap.buffer)
      fail("the glyph for " + describe(p.code) + " was drawn in an unexpected format");
    const int sourceWidth = int(bitmap.width), rows = int(bitmap.rows);
    const int width = sourceWidth + kOversampleX - 1;
    if (width + 2 * kPadding > width_ || rows + 2 * kPadding > kMaxFontAtlasSide) tooLarge();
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
    while (height < needed && height <= kMaxFontAtlasSide) height *= 2;
    if (height > kMaxFontAtlasSide) tooLarge();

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
        baked.kerning[kerningKey(left.glyph.index, right.glyph.index)] = float(amount);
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

BakedFont bakeFont(const std::string& path, float pixelHeight) {
  if (!(pixelHeight > 0) || !std::isfinite(pixelHeight))
    throw std::invalid_argument("Font: pixel height must be positive");
  // FreeType reads the face from these bytes, so they outlive the baker.
  const std::vector<unsigned char> bytes = readWholeFile(path, "font file", kMaxFileBytes);
  if (bytes.empty()) throw AssetError(path + ": the font file is empty");
  return AtlasBaker(path, bytes, pixelHeight).bake();
}

}  // namespace engine
