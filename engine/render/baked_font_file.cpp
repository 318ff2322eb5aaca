/*
 * Turns a BakedFont into one block of bytes and back. Decoding moves a single cursor through the
 * bytes, so the reads must come in exactly the order writeBakedFont emits them: header, glyphs,
 * kerning, atlas. The header's counts are checked first and must account for the file's exact
 * length, and only then are the entries read and checked one by one. Any fault leaves by an
 * AssetError, so a caller never receives a half-filled font.
 */
#include "engine/render/baked_font_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/assets/asset_error.h"
#include "engine/assets/whole_file.h"

namespace engine {

namespace {

constexpr char kMagic[4] = {'T', 'V', 'B', 'F'};
// Raise this whenever the layout changes, since a file with another number is refused outright.
constexpr uint32_t kVersion = 2;
// These three sizes must follow the fields read and written below: 32 bytes for the header, 45 for
// a glyph and 12 for a kerning pair. The length check in decodeBakedFont is built from them.
constexpr size_t kHeaderBytes = 4 + 4 * 7;
constexpr size_t kGlyphBytes = 4 + 4 + 1 + 4 * 9;
constexpr size_t kKerningBytes = 4 + 4 + 4;
// Past the largest atlas with the most glyphs a game's font may have.
constexpr size_t kMaxFileBytes = size_t(64) << 20;

// Reads the numbers of a baked font file in order; every fault is told naming the file.
class Reader {
 public:
  Reader(const std::string& path, const std::vector<unsigned char>& bytes) : path_(path), bytes_(bytes) {}

  [[noreturn]] void fail(const std::string& problem) const { throw AssetError(path_ + ": " + problem); }

  const unsigned char* take(size_t count) {
    // Compared with what is left, not as at_ + count, which could wrap for a huge count; at_ never
    // passes the end, so the subtraction cannot wrap.
    if (count > bytes_.size() - at_) fail("the baked font file is cut short");
    const unsigned char* start = bytes_.data() + at_;
    at_ += count;
    return start;
  }
  uint8_t u8() { return *take(1); }
  uint32_t u32() {
    const unsigned char* b = take(4);
    // Each byte is widened before its shift, because a byte of 128 or more shifted by 24 would not
    // fit a signed int. Building the number this way gives the same value whatever the machine's
    // byte order.
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  }
  // A float that must be finite and within `reach` of zero.
  float f32(double reach, const char* what) {
    const uint32_t bits = u32();
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    // NaN compares false with everything and would slip past the reach test alone, hence the
    // separate finiteness check.
    if (!std::isfinite(value) || std::abs(value) > reach)
      fail(std::string("implausible ") + what);
    return value;
  }

 private:
  // Held by reference: the path and the bytes must outlive the Reader.
  const std::string& path_;
  const std::vector<unsigned char>& bytes_;
  size_t at_ = 0;
};

BakedGlyph readGlyph(Reader& in) {
  BakedGlyph glyph;
  glyph.index = in.u32();
  const uint8_t drawn = in.u8();
  if (drawn > 1) in.fail("a glyph is neither blank nor drawn");
  glyph.blank = drawn == 0;
  glyph.advance = in.f32(kMaxGlyphReach, "glyph advance");
  // f32 limits only the distance from zero, so a negative advance has to be refused here.
  if (glyph.advance < 0) in.fail("implausible glyph advance");
  GlyphQuad& q = glyph.quad;
  for (float* v : {&q.min.x, &q.min.y, &q.max.x, &q.max.y}) *v = in.f32(kMaxGlyphReach, "glyph box");
  for (float* v : {&q.uvMin.x, &q.uvMin.y, &q.uvMax.x, &q.uvMax.y}) {
    *v = in.f32(1, "glyph uv");
    if (*v < 0) in.fail("implausible glyph uv");
  }
  // Strict comparisons refuse boxes of no width or height as well as reversed ones. A blank glyph
  // skips this, as nothing is drawn from its box.
  if (!glyph.blank && !(q.min.x < q.max.x && q.min.y < q.max.y && q.uvMin.x < q.uvMax.x &&
                        q.uvMin.y < q.uvMax.y))
    in.fail("a drawn glyph has an empty box");
  return glyph;
}

Image readAtlas(Reader& in, int width, int height) {
  const size_t texels = size_t(width) * size_t(height);
  const unsigned char* coverage = in.take(texels);
  return {width, height, std::vector<uint8_t>(coverage, coverage + texels), PixelFormat::Coverage};
}

class Writer {
 public:
  std::vector<unsigned char> bytes;
  void u8(uint8_t v) { bytes.push_back(v); }
  void u32(uint32_t v) {
    // Lowest byte first, to match Reader::u32: 0x01020304 goes out as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<unsigned char>(v >> shift));
  }
  void f32(float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    u32(bits);
  }
};

}  // namespace

BakedFont readBakedFont(const std::string& path) {
  return decodeBakedFont(readWholeFile(path, "baked font file", kMaxFileBytes), path);
}

BakedFont decodeBakedFont(const std::vector<unsigned char>& bytes, const std::string& source) {
  Reader in(source, bytes);
  // A file shorter than the four magic bytes already fails inside take, as cut short.
  if (std::memcmp(in.take(sizeof kMagic), kMagic, sizeof kMagic) != 0) in.fail("not a baked font file");
  if (const uint32_t version = in.u32(); version != kVersion)
    in.fail("a baked font file of version " + std::to_string(version) + ", not " + std::to_string(kVersion));
  BakedFont font;
  font.ascent = in.f32(kMaxGlyphReach, "ascent");
  font.descent = in.f32(kMaxGlyphReach, "descent");
  const uint32_t glyphCount = in.u32(), kerningCount = in.u32();
  const uint32_t width = in.u32(), height = in.u32();
  if (glyphCount == 0 || glyphCount > kMostCharacters)
    in.fail("holds " + std::to_string(glyphCount) + " glyphs; a game's font has 1 to " +
            std::to_string(kMostCharacters));
  if (kerningCount > uint64_t(glyphCount) * glyphCount)
    in.fail("holds more kerning pairs than its glyphs make");
  if (width == 0 || height == 0 || width > uint32_t(kMaxFontAtlasSide) || height > uint32_t(kMaxFontAtlasSide))
    in.fail("an atlas of " + std::to_string(width) + " x " + std::to_string(height) +
            " texels; it may have 1 to " + std::to_string(kMaxFontAtlasSide) + " on a side");
  // The sizes the header gives must add up to the file, before anything is read for them.
  const uint64_t expected = kHeaderBytes + uint64_t(glyphCount) * kGlyphBytes +
                            uint64_t(kerningCount) * kKerningBytes + uint64_t(width) * height;
  // One glyph, no kerning and a 2 x 2 atlas make 32 + 45 + 0 + 4 = 81 bytes; 80 or 82 are both
  // refused.
  if (bytes.size() < expected) in.fail("the baked font file is cut short");
  if (bytes.size() > expected) in.fail("the baked font file runs on past its atlas");

  std::vector<uint32_t> indices;
  for (uint32_t i = 0; i < glyphCount; ++i) {
    const char32_t code = in.u32();
    if (code > 0x10FFFF) in.fail("a glyph for a character beyond Unicode");
    // The character is read in its own statement above because it precedes the glyph's fields in
    // the file. emplace keeps the first entry and reports false for a repeat, which is how
    // duplicates are caught.
    if (!font.glyphs.emplace(code, readGlyph(in)).second) in.fail("a character has two glyphs");
    indices.push_back(font.glyphs[code].index);
  }
  // Sorted for the binary search that checks each kerning pair. Two characters may share a glyph
  // index, and the repeats do no harm to the search.
  std::sort(indices.begin(), indices.end());
  auto known = [&](uint32_t index) { return std::binary_search(indices.begin(), indices.end(), index); };
  for (uint32_t i = 0; i < kerningCount; ++i) {
    const uint32_t left = in.u32(), right = in.u32();
    if (!known(left) || !known(right)) in.fail("kerning between glyphs the font lacks");
    const float amount = in.f32(kMaxGlyphReach, "kerning");
    if (amount == 0) in.fail("a kerning pair that does not move the pen");
    if (!font.kerning.emplace(kerningKey(left, right), amount).second) in.fail("a kerning pair given twice");
  }
  font.atlas = readAtlas(in, int(width), int(height));
  return font;
}

void writeBakedFont(const std::string& path, const BakedFont& font) {
  const Image& atlas = font.atlas;
  // The reader takes exactly width x height bytes for the atlas, so a pixel buffer of another size
  // would give a file it refuses. The glyphs and kerning are not checked here: they must already
  // keep the limits decodeBakedFont enforces.
  if (atlas.format != PixelFormat::Coverage || atlas.pixels.size() != size_t(atlas.width) * size_t(atlas.height))
    throw AssetError(path + ": the font's atlas is not a coverage picture of its own size");

  // Characters and pairs in order, so the same font always writes the same file.
  std::vector<char32_t> codes;
  for (const auto& [code, glyph] : font.glyphs) codes.push_back(code);
  std::sort(codes.begin(), codes.end());
  std::vector<std::pair<uint64_t, float>> pairs(font.kerning.begin(), font.kerning.end());
  // The left index fills the key's upper half, so this orders pairs by left glyph, then right.
  std::sort(pairs.begin(), pairs.end());

  Writer out;
  out.bytes.insert(out.bytes.end(), std::begin(kMagic), std::end(kMagic));
  out.u32(kVersion);
  out.f32(font.ascent);
  out.f32(font.descent);
  out.u32(uint32_t(codes.size()));
  out.u32(uint32_t(pairs.size()));
  out.u32(uint32_t(atlas.width));
  out.u32(uint32_t(atlas.height));
  for (char32_t code : codes) {
    const BakedGlyph& glyph = font.glyphs.at(code);
    out.u32(code);
    out.u32(glyph.index);
    out.u8(glyph.blank ? 0 : 1);
    out.f32(glyph.advance);
    const GlyphQuad& q = glyph.quad;
    for (float v : {q.min.x, q.min.y, q.max.x, q.max.y, q.uvMin.x, q.uvMin.y, q.uvMax.x, q.uvMax.y}) out.f32(v);
  }
  for (const auto& [key, amount] : pairs) {
    // Undoes kerningKey: 12884901895 is 3 << 32 | 7, so the shift gives left 3 and the narrowing
    // cast keeps right 7.
    out.u32(uint32_t(key >> 32));
    out.u32(uint32_t(key));
    out.f32(amount);
  }
  out.bytes.insert(out.bytes.end(), atlas.pixels.begin(), atlas.pixels.end());

  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.bytes.data()), std::streamsize(out.bytes.size()));
  // A failed open or write leaves the stream in a failed state that lasts until here, so one test
  // covers both. Flushing first pushes out buffered bytes, whose failure would otherwise go
  // unnoticed when the stream is destroyed.
  if (!file.flush()) throw AssetError(path + ": cannot write the baked font file");
}

}  // namespace engine
