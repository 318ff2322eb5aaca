/*
 * Checks the path from a .ttf through bakeFont to a Font and its atlas in a TextureStore, and the
 * detour through a baked font file written and read back. The FontTest cases share one baked game
 * font and look at layout, fallback glyphs and the characters the scenes need. The other suites
 * write files to a scratch folder, good, damaged or built from nothing by TinyFont, and load them.
 * A load that fails must throw AssetError with the path in its message, and where a store is at
 * hand it must gain no atlas.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_error.h"
#include "engine/render/baked_font_file.h"
#include "engine/render/font.h"
#include "engine/render/font_baker/font_baker.h"

namespace engine {
namespace {

const std::string kFontPath = std::string(TILVORA_ASSET_DIR) + "/fonts/game.ttf";

class FontTest : public ::testing::Test {
 protected:
  // Baking the atlas is the slow part, so the whole suite shares one font.
  static void SetUpTestSuite() {
    textures_ = new TextureStore;
    font_ = new Font(bakeFont(kFontPath), *textures_);
  }
  // Reverse order of creation: the font was built on the store, which holds its atlas.
  static void TearDownTestSuite() {
    delete font_;
    delete textures_;
  }
  // Pointers, so that baking waits for SetUpTestSuite and does not run while the program's globals
  // are set up.
  static inline TextureStore* textures_ = nullptr;
  static inline Font* font_ = nullptr;
};

TEST_F(FontTest, AtlasIsOneChannelOfCoverage) {
  const Image& atlas = textures_->image(font_->texture());
  EXPECT_EQ(textures_->label(font_->texture()), "font");
  EXPECT_EQ(atlas.format, PixelFormat::Coverage);
  // Asserted, not expected: the checks below walk a whole first row, which needs a positive width
  // and a full pixel buffer.
  ASSERT_GT(atlas.width * atlas.height, 0);
  ASSERT_EQ(atlas.pixels.size(), size_t(atlas.width) * size_t(atlas.height));
  // Ink and clear texels both, and the clear padding of the atlas's first row.
  EXPECT_TRUE(std::any_of(atlas.pixels.begin(), atlas.pixels.end(), [](uint8_t c) { return c == 255; }));
  EXPECT_TRUE(std::all_of(atlas.pixels.begin(), atlas.pixels.begin() + atlas.width, [](uint8_t c) { return c == 0; }));
  // Font measures are in line heights, so the two parts of a line add up to 1. Descent is a
  // positive distance below the baseline.
  EXPECT_NEAR(font_->ascent() + font_->descent(), 1.0f, 1e-5f);
  EXPECT_GT(font_->ascent(), font_->descent());
}

TEST_F(FontTest, WidthGrowsWithText) {
  EXPECT_EQ(font_->lineWidth(""), 0);
  float previous = 0;
  // Each text extends the one before it, so its width must be strictly greater; the last one adds
  // a character of several bytes.
  for (const char* text : {"S", "Sc", "Sco", "Score", "Score 1234", "Score 1234 ★"}) {
    float width = font_->lineWidth(text);
    EXPECT_GT(width, previous) << text;
    previous = width;
  }
  // One line height holds a capital's height but not ten letters.
  EXPECT_LT(font_->lineWidth("W"), 1.5f);
  EXPECT_GT(font_->lineWidth("WWWWWWWWWW"), 5.0f);
}

TEST_F(FontTest, LayoutAgreesWithLineWidthAndStaysInTheAtlas) {
  for (const char* text : {"Game over", "★ New best! ★", "Not now — play"}) {
    std::vector<Font::GlyphQuad> quads;
    // layoutLine returns the advance width besides filling in the quads; the two ways of measuring
    // a line must not drift apart.
    EXPECT_FLOAT_EQ(font_->layoutLine(text, quads), font_->lineWidth(text)) << text;
    ASSERT_FALSE(quads.empty()) << text;
    for (const Font::GlyphQuad& q : quads) {
      EXPECT_LT(q.min.x, q.max.x);
      EXPECT_LT(q.min.y, q.max.y);
      // The baseline is y = 0, so a line spans -descent to ascent. Glyphs may stick out by a
      // twentieth of a line.
      EXPECT_GE(q.min.y, -font_->descent() - 0.05f);
      EXPECT_LE(q.max.y, font_->ascent() + 0.05f);
      for (Vec2 uv : {q.uvMin, q.uvMax}) {
        EXPECT_GE(uv.x, 0);
        EXPECT_LE(uv.x, 1);
        EXPECT_GE(uv.y, 0);
        EXPECT_LE(uv.y, 1);
      }
      EXPECT_LT(q.uvMin.y, q.uvMax.y);  // v runs from the top row, y runs up
    }
  }
}

TEST_F(FontTest, SpacesAdvanceWithoutQuads) {
  std::vector<Font::GlyphQuad> quads;
  // The pen moves, but blank glyphs give the renderer nothing to draw.
  EXPECT_GT(font_->layoutLine("   ", quads), 0);
  EXPECT_TRUE(quads.empty());
}

TEST_F(FontTest, UnknownOrMalformedCharactersLayOutAsQuestionMarks) {
  struct Case {
    const char* text;
    const char* same;
  };
  // The literals are split before "b" because b is a hex digit and would otherwise be read as part
  // of the \x escape. The number of question marks is part of the rule: "\xe2\x82" is one broken
  // character and gives one mark without swallowing the b after it, while "\xc0\xaf" gives two.
  const Case cases[] = {
      {"a\xe4\xb8\xad" "b", "a?b"},  // a CJK character the atlas lacks
      {"a\x80" "b", "a?b"},          // stray continuation byte
      {"a\xc3", "a?"},               // truncated two-byte sequence
      {"a\xe2\x82" "b", "a?b"},      // truncated three-byte sequence
      {"\xc0\xaf", "??"},            // overlong slash: bad lead, stray continuation
      {"\xed\xa0\x80", "?"},         // surrogate half
      {"\xff\xfe", "??"},
      {"\t", "?"},
  };
  for (const Case& c : cases) {
    std::vector<Font::GlyphQuad> got, want;
    font_->layoutLine(c.text, got);
    font_->layoutLine(c.same, want);
    ASSERT_EQ(got.size(), want.size()) << c.same;
    for (size_t i = 0; i < got.size(); ++i) {
      // min places the glyph on the line and uvMin tells which picture of the atlas is drawn, so
      // both together show that the same glyph stands in the same place.
      EXPECT_EQ(got[i].min, want[i].min) << c.same;
      EXPECT_EQ(got[i].uvMin, want[i].uvMin) << c.same;
    }
    EXPECT_FLOAT_EQ(font_->lineWidth(c.text), font_->lineWidth(c.same)) << c.same;
  }
}

// Every text label's text in a scene or template document.
void collectLabelTexts(const nlohmann::json& node, std::vector<std::string>& texts) {
  // is_object() has to come first, since value() throws on a node that is not an object.
  if (node.is_object() && node.value("type", "") == "TextLabel" && node.contains("text"))
    texts.push_back(node["text"].get<std::string>());
  // Only arrays and objects are entered. Iterating a plain JSON value yields that value itself, so
  // without this test a string or number would recurse forever.
  if (node.is_structured())
    for (const nlohmann::json& child : node) collectLabelTexts(child, texts);
}

// One string per UTF-8 character of `text`, line breaks left out.
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> out;
  // A character is its first byte plus the continuation bytes (10xxxxxx) after it. The star is E2
  // 98 85: 98 and 85 both give 80 under the mask, so length grows from 1 to 3. As length starts at
  // 1, the loop moves on even over malformed text.
  for (size_t at = 0; at < text.size();) {
    size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
      ++length;
    if (text[at] != '\n') out.push_back(text.substr(at, length));
    at += length;
  }
  return out;
}

// The shipped font is cut to the game's characters: whatever a scene or template shows, and the
// scores the code writes, must still be in it (or `make assets` was not rerun).
TEST_F(FontTest, HasEveryCharacterTheScenesAndScoresShow) {
  // Seeded by hand, since the scores are written by code and need not appear in a label.
  std::vector<std::string> texts{"0123456789-"};
  for (const char* folder : {"scenes", "prefab"})
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(TILVORA_ASSET_DIR) + "/" + folder))
      if (entry.path().extension() == ".json")
        collectLabelTexts(nlohmann::json::parse(std::ifstream(entry.path())), texts);
  // Guards against an empty pass: if the folders held no labels, the loops below would check next
  // to nothing. It takes at least 20 labels besides the seeded text.
  ASSERT_GT(texts.size(), 20u);
  std::vector<Font::GlyphQuad> fallback;
  const float fallbackWidth = font_->layoutLine("?", fallback);
  for (const std::string& text : texts)
    for (const std::string& character : characters(text)) {
      // A real question mark looks exactly like the fallback and would be reported as missing.
      if (character == "?") continue;
      std::vector<Font::GlyphQuad> quads;
      const float width = font_->layoutLine(character, quads);
      // Layout does not say that a glyph was replaced, so the fallback is known by its width and
      // its place in the atlas. Both tests are exact, as the same glyph laid out alone gives the
      // same numbers.
      const bool drawnAsFallback = width == fallbackWidth && quads.size() == 1 &&
                                   quads[0].uvMin == fallback[0].uvMin;
      EXPECT_FALSE(drawnAsFallback) << "the font lacks \"" << character << "\" of \"" << text << "\"";
    }
}

// A scratch folder of its own for each test and each run, so tests running side by side (or
// two runs of the suite, a sanitizer build's say) never share files.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& name)
      : dir_(std::filesystem::temp_directory_path() /
             ("tilvora_font_test_" + name + "_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
  }
  // The files live no longer than this object, so it must stay in scope while their paths are in
  // use.
  ~ScratchDir() { std::filesystem::remove_all(dir_); }
  std::string file(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

TEST(FontFileTest, MissingOrForeignFilesThrowNamingTheFile) {
  ScratchDir dir("foreign");
  std::string text = dir.file("notes.ttf"), truncated = dir.file("truncated.ttf");
  // The temporary stream is closed at the end of the statement, so the words are on disk before
  // bakeFont opens the file.
  std::ofstream(text) << "not a font at all, only words";
  {
    // A real font's first kilobyte: a plausible header whose tables point past the end.
    std::ifstream in(kFontPath, std::ios::binary);
    std::vector<char> head(1024);
    in.read(head.data(), std::streamsize(head.size()));
    std::ofstream(truncated, std::ios::binary).write(head.data(), std::streamsize(head.size()));
  }
  for (const std::string& path : {dir.file("missing.ttf"), text, truncated}) {
    TextureStore textures;
    try {
      Font font(bakeFont(path), textures);
      ADD_FAILURE() << path << " loaded";
    } catch (const AssetError& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
    // A new store already counts one texture; a font that loads brings it to 2.
    EXPECT_EQ(textures.size(), 1u) << "no atlas added for " << path;
  }
}

using Bytes = std::vector<unsigned char>;

// A file that cannot be opened comes back as an empty vector, not as an error, so callers have to
// check the size or read with at().
Bytes readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream is closed when the statement ends, so the path can
// be read back straight away; an empty vector leaves an empty file.
void writeAll(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Loading `path` either works, giving a usable font and one atlas, or throws AssetError naming
// the file and adds nothing. Returns whether it loaded.
bool loadsOrThrowsNamingTheFile(const std::string& path, float pixelHeight = 64) {
  TextureStore textures;
  try {
    Font font(bakeFont(path, pixelHeight), textures);
    EXPECT_EQ(textures.size(), 2u);
    const Image& atlas = textures.image(font.texture());
    EXPECT_EQ(atlas.pixels.size(), size_t(atlas.width) * size_t(atlas.height));
    EXPECT_TRUE(std::isfinite(font.ascent()) && std::isfinite(font.descent()));
    std::vector<Font::GlyphQuad> quads;
    // Latin, Cyrillic, a star and a question mark: a damaged font is made to use whatever glyphs
    // it still maps as well as its fallback.
    EXPECT_TRUE(std::isfinite(font.layoutLine("Score 1234 Рекорд ★ ?", quads)));
    for (const Font::GlyphQuad& q : quads) {
      // Written as comparisons that must hold, so a NaN fails too.
      for (Vec2 uv : {q.uvMin, q.uvMax}) EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1);
    }
    return true;
  } catch (const AssetError& error) {
    // Only AssetError is caught, so an exception of another type leaves this function and fails
    // the calling test.
    EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    EXPECT_EQ(textures.size(), 1u) << "no atlas added for " << path;
    return false;
  }
}

// The baked font file holds what the baker made, bit for bit: a game reading it lays text out
// as one baking the .ttf.
TEST(BakedFontFileTest, ReadsBackExactlyWhatWasBaked) {
  const BakedFont baked = bakeFont(kFontPath);
  ScratchDir dir("baked");
  const std::string path = dir.file("game.font");
  writeBakedFont(path, baked);
  const BakedFont read = readBakedFont(path);

  EXPECT_EQ(read.ascent, baked.ascent);
  EXPECT_EQ(read.descent, baked.descent);
  EXPECT_EQ(read.kerning, baked.kerning);
  // Two empty tables would also be equal, so this makes sure that kerning really went through the
  // file.
  EXPECT_FALSE(read.kerning.empty());
  ASSERT_EQ(read.glyphs.size(), baked.glyphs.size());
  // With equal sizes, finding each baked character in the read map proves that the two hold the
  // same characters; at() throws on one that is absent.
  for (const auto& [code, glyph] : baked.glyphs) {
    const BakedGlyph& other = read.glyphs.at(code);
    EXPECT_EQ(other.index, glyph.index);
    EXPECT_EQ(other.advance, glyph.advance);
    EXPECT_EQ(other.blank, glyph.blank);
    // Compares the bits and not the values, so even 0 and -0 would count as different.
    EXPECT_EQ(std::memcmp(&other.quad, &glyph.quad, sizeof glyph.quad), 0) << uint32_t(code);
  }
  EXPECT_EQ(read.atlas.width, baked.atlas.width);
  EXPECT_EQ(read.atlas.height, baked.atlas.height);
  EXPECT_EQ(read.atlas.format, PixelFormat::Coverage);
  EXPECT_TRUE(read.atlas.pixels == baked.atlas.pixels);

  TextureStore bakedTextures, readTextures;
  // Each font gets its own store, so neither atlas can influence the other.
  const Font fromTtf(bakeFont(kFontPath), bakedTextures), fromFile(readBakedFont(path), readTextures);
  for (const char* text : {"Score 1234", "Game over", "★ New best! ★", "AVATAR Tower", "Not now — play"}) {
    std::vector<Font::GlyphQuad> want, got;
    // Widths are compared exactly: the same stored numbers must lead to the same sums.
    EXPECT_EQ(fromFile.layoutLine(text, got), fromTtf.layoutLine(text, want)) << text;
    ASSERT_EQ(got.size(), want.size()) << text;
    EXPECT_EQ(std::memcmp(got.data(), want.data(), got.size() * sizeof got[0]), 0) << text;
  }
}

// Writes the lowest byte first, the order of the baked file: 4097, or 0x1001, becomes 01 10 00 00.
// at() throws if the place lies outside the file, so a wrong offset cannot write past the buffer.
void putU32(Bytes& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.at(at + size_t(i)) = static_cast<unsigned char>(value >> (8 * i));
}

// The float's bits are copied out with memcpy, as reading it through a uint32_t pointer would be
// undefined. NaN and infinity pass through unchanged.
void putF32(Bytes& bytes, size_t at, float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  putU32(bytes, at, bits);
}

TEST(BakedFontFileTest, DamagedFilesAreRefusedNamingTheFile) {
  ScratchDir dir("baked_damaged");
  const std::string goodPath = dir.file("good.font");
  writeBakedFont(goodPath, bakeFont(kFontPath));
  const Bytes good = readAll(goodPath);

  // Where the parts of the file lie (see baked_font_file.h).
  const size_t header = 32, glyphBytes = 45;
  const uint32_t glyphs = uint32_t(good.at(16)) | uint32_t(good.at(17)) << 8;
  const uint32_t atlasHeight = uint32_t(good.at(28)) | uint32_t(good.at(29)) << 8;
  const size_t kerning = header + glyphs * glyphBytes, atlas = kerning + 12 * size_t(good.at(20));
  // The box and uv cases need a glyph with a picture, so blank records, such as a space may have,
  // are stepped over.
  size_t drawn = header;  // the first drawn glyph
  while (good.at(drawn + 8) == 0) drawn += glyphBytes;
  const size_t box = drawn + 13, uv = drawn + 29;
  const float nan = std::nanf("");

  // Each damage edits a fresh copy of the good file, and most change one thing only, so the
  // refusal can be put down to that change.
  struct Case {
    const char* name;
    std::function<void(Bytes&)> damage;
  };
  // The offsets captured here were worked out from the good file. "An empty box" copies the left
  // edge over the right one, leaving no width; "a character with two glyphs" copies the first
  // record's character over the second's; "one glyph fewer" makes everything after the glyphs
  // appear 45 bytes early.
  const Case cases[] = {
      {"empty", [](Bytes& b) { b.clear(); }},
      {"cut short in the header", [](Bytes& b) { b.resize(20); }},
      {"cut short in the glyphs", [&](Bytes& b) { b.resize(header + 3 * glyphBytes + 7); }},
      {"cut short in the atlas", [](Bytes& b) { b.pop_back(); }},
      {"running on past the atlas", [](Bytes& b) { b.push_back(0); }},
      {"not a baked font", [](Bytes& b) { b.at(0) = 'X'; }},
      {"an earlier version", [](Bytes& b) { putU32(b, 4, 1); }},
      {"a later version", [](Bytes& b) { putU32(b, 4, 3); }},
      {"no glyphs", [](Bytes& b) { putU32(b, 16, 0); }},
      {"a glyph count beyond any font", [](Bytes& b) { putU32(b, 16, 0xFFFFFFFF); }},
      {"one glyph fewer than stored", [&](Bytes& b) { putU32(b, 16, glyphs - 1); }},
      {"a kerning count beyond any font", [](Bytes& b) { putU32(b, 20, 0xFFFFFFFF); }},
      {"a huge atlas", [](Bytes& b) { putU32(b, 24, 1 << 20), putU32(b, 28, 1 << 20); }},
      {"an atlas 4097 texels tall", [](Bytes& b) { putU32(b, 28, 4097); }},
      {"no atlas width", [](Bytes& b) { putU32(b, 24, 0); }},
      {"an atlas narrower than stored", [](Bytes& b) { putU32(b, 24, 512); }},
      {"an atlas taller than stored", [&](Bytes& b) { putU32(b, 28, atlasHeight + 1); }},
      {"ascent NaN", [&](Bytes& b) { putF32(b, 8, nan); }},
      {"descent infinite", [](Bytes& b) { putF32(b, 12, INFINITY); }},
      {"an advance NaN", [&](Bytes& b) { putF32(b, drawn + 9, nan); }},
      {"a negative advance", [&](Bytes& b) { putF32(b, drawn + 9, -0.5f); }},
      {"a box NaN", [&](Bytes& b) { putF32(b, box + 4, nan); }},
      {"a box thirty lines wide", [&](Bytes& b) { putF32(b, box + 8, 30); }},
      {"an empty box", [&](Bytes& b) { std::copy_n(&b[box], 4, &b[box + 8]); }},
      {"a uv past the atlas", [&](Bytes& b) { putF32(b, uv + 8, 1.5f); }},
      {"a uv before the atlas", [&](Bytes& b) { putF32(b, uv, -0.01f); }},
      {"a uv NaN", [&](Bytes& b) { putF32(b, uv + 4, nan); }},
      {"a glyph neither blank nor drawn", [&](Bytes& b) { b.at(drawn + 8) = 2; }},
      {"a character beyond Unicode", [&](Bytes& b) { putU32(b, header, 0x110000); }},
      {"a character with two glyphs", [&](Bytes& b) { std::copy_n(&b[header], 4, &b[header + glyphBytes]); }},
      {"kerning a glyph the font lacks", [&](Bytes& b) { putU32(b, kerning, 0xFFFFFF); }},
      {"kerning NaN", [&](Bytes& b) { putF32(b, kerning + 8, nan); }},
      {"kerning that does not move the pen", [&](Bytes& b) { putF32(b, kerning + 8, 0); }},
  };
  // The cases rest on these: a second glyph to duplicate, and a kerning entry to damage. Without
  // kerning, its offset would point into the atlas, where changed bytes are merely other pixels.
  ASSERT_GT(glyphs, 2u);
  ASSERT_GT(good.at(20), 0) << "the game's font has kerning";
  ASSERT_LT(atlas, good.size());
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    Bytes bytes = good;
    cases[i].damage(bytes);
    const std::string path = dir.file("damaged_" + std::to_string(i) + ".font");
    writeAll(path, bytes);
    try {
      readBakedFont(path);
      ADD_FAILURE() << "read";
    } catch (const AssetError& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
  }
  // A file that is not there is refused with the same exception as a damaged one.
  EXPECT_THROW(readBakedFont(dir.file("missing.font")), AssetError);
}

// Where a table of a TrueType file lies, read from its table directory.
struct TableSpan {
  // Kept beside the offset so that the tests can damage the directory record as well as the table
  // it points to.
  size_t directoryEntry = 0;  // offset of the table's 16-byte record
  size_t offset = 0, length = 0;
};

// Highest byte first, as TrueType stores numbers and unlike putU32 above: 00 01 00 00 reads as
// 65536. The index is unchecked, so four bytes must remain from at onwards. The casts come before
// the shifts to keep the top byte out of a signed int's sign bit.
uint32_t readU32(const Bytes& bytes, size_t at) {
  return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 |
         bytes[at + 3];
}

// The table count is at byte 4 and the 16-byte records start at byte 12, so the third record is at
// 12 + 2 * 16 = 44. Within a record the tag comes first, the offset is at 8 and the length at 12.
// An absent tag fails the test but still returns a span of zeros.
TableSpan findTable(const Bytes& font, const char* tag) {
  size_t tables = size_t(font.at(4)) << 8 | font.at(5);
  for (size_t i = 0; i < tables; ++i) {
    size_t entry = 12 + i * 16;
    if (std::memcmp(&font.at(entry), tag, 4) == 0)
      return {entry, readU32(font, entry + 8), readU32(font, entry + 12)};
  }
  ADD_FAILURE() << "the game's font has no " << tag << " table";
  return {};
}

TEST(FontFileTest, DamagedFontsLoadOrThrowButNeverCrash) {
  const Bytes good = readAll(kFontPath);
  ASSERT_GT(good.size(), 4096u);
  const TableSpan glyf = findTable(good, "glyf"), loca = findTable(good, "loca"),
                  cmap = findTable(good, "cmap"), head = findTable(good, "head"),
                  hhea = findTable(good, "hhea"), maxp = findTable(good, "maxp"),
                  hmtx = findTable(good, "hmtx");

  auto truncated = [&](size_t length) { return Bytes(good.begin(), good.begin() + ptrdiff_t(length)); };
  // Inverts all eight bits of each byte named, so every one of them surely changes. A byte listed
  // twice would be restored.
  auto flipped = [&](std::initializer_list<size_t> offsets) {
    Bytes bytes = good;
    for (size_t at : offsets) bytes.at(at) ^= 0xFF;
    return bytes;
  };
  // mt19937 gives the same numbers for a seed everywhere, so a failing case can be repeated.
  auto random = [](size_t length, uint32_t seed, const char* magic) {
    std::mt19937 generator(seed);
    Bytes bytes(length);
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(generator());
    std::memcpy(bytes.data(), magic, std::strlen(magic));
    return bytes;
  };

  // Throws marks input from which no font can come. Either leaves it open whether the damage is
  // noticed, but the outcome must still be a usable font or a proper AssetError.
  enum class Outcome { Throws, Either };
  struct Case {
    const char* name;
    Bytes bytes;
    Outcome outcome;
  };
  // Which byte is flipped decides how far off the damage lands. Byte 8 of a directory entry is the
  // highest of the offset, so a 0 there becomes 255 and the table moves almost 4 GB away; byte 11
  // is the lowest and moves it by at most 255 bytes.
  const Case cases[] = {
      {"empty", {}, Outcome::Throws},
      {"truncated to the header", truncated(12), Outcome::Throws},
      {"truncated inside the table directory", truncated(100), Outcome::Throws},
      {"truncated in the glyph data", truncated(glyf.offset + glyf.length / 2), Outcome::Either},
      {"truncated before the glyph locations", truncated(loca.offset + 3), Outcome::Either},
      {"truncated by one byte", truncated(good.size() - 1), Outcome::Either},
      {"table count flipped", flipped({4, 5}), Outcome::Either},
      {"glyph data offset flipped", flipped({glyf.directoryEntry + 8}), Outcome::Either},
      {"glyph data length flipped", flipped({glyf.directoryEntry + 12}), Outcome::Either},
      {"glyph locations offset flipped", flipped({loca.directoryEntry + 9}), Outcome::Either},
      {"glyph locations length flipped", flipped({loca.directoryEntry + 12, loca.directoryEntry + 13}), Outcome::Either},
      {"character map offset flipped", flipped({cmap.directoryEntry + 10}), Outcome::Either},
      {"header offset flipped", flipped({head.directoryEntry + 11}), Outcome::Either},
      {"metrics count flipped", flipped({hhea.offset + 34, hhea.offset + 35}), Outcome::Either},
      {"line ascent flipped", flipped({hhea.offset + 4}), Outcome::Either},
      {"units per em flipped", flipped({head.offset + 18, head.offset + 19}), Outcome::Either},
      {"glyph location format flipped", flipped({head.offset + 51}), Outcome::Either},
      {"glyph count flipped", flipped({maxp.offset + 4, maxp.offset + 5}), Outcome::Either},
      {"advances flipped", flipped({hmtx.offset + 200, hmtx.offset + 400}), Outcome::Either},
      {"character map subtables flipped", flipped({cmap.offset + 3, cmap.offset + 9, cmap.offset + 20}), Outcome::Either},
      {"first glyph's header flipped", flipped({glyf.offset, glyf.offset + 3, glyf.offset + 7}), Outcome::Either},
      {"glyph data flipped a third in", flipped({glyf.offset + glyf.length / 3}), Outcome::Either},
      {"glyph data flipped half way", flipped({glyf.offset + glyf.length / 2, glyf.offset + glyf.length / 2 + 1}), Outcome::Either},
      {"glyph locations flipped", flipped({loca.offset + 80, loca.offset + loca.length / 2}), Outcome::Either},
      {"random bytes", random(4096, 1, ""), Outcome::Throws},
      {"random bytes after a TrueType tag", random(4096, 2, "\x00\x01\x00\x00"), Outcome::Either},
      {"random bytes after an OpenType tag", random(4096, 3, "OTTO"), Outcome::Either},
      {"random bytes after a collection tag", random(4096, 4, "ttcf"), Outcome::Either},
  };
  ScratchDir dir("damaged");
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    std::string path = dir.file("damaged_" + std::to_string(i) + ".ttf");
    writeAll(path, c.bytes);
    // The call itself checks what both outcomes have in common; only the cases that must throw
    // need more below.
    bool loaded = loadsOrThrowsNamingTheFile(path);
    if (c.outcome == Outcome::Throws) {
      EXPECT_FALSE(loaded);
    }
  }
}

TEST(FontFileTest, GlyphsTooLargeForTheAtlasFailWithAMessage) {
  // The font file is good and only the height asked for is out of reach, so the message has to
  // give the reason as well as the file.
  for (float pixelHeight : {3000.0f, 1e6f}) {
    TextureStore textures;
    try {
      Font font(bakeFont(kFontPath, pixelHeight), textures);
      ADD_FAILURE() << pixelHeight << " loaded";
    } catch (const AssetError& error) {
      EXPECT_NE(std::string(error.what()).find("too large"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(kFontPath), std::string::npos) << error.what();
    }
    EXPECT_EQ(textures.size(), 1u);
  }
}

// A tiny TrueType font written from scratch: each character is a filled box in its own glyph
// (a box with no area is a blank glyph, like a space).
struct TinyFont {
  // Corners in font units, with y running up from the baseline. The default, all zeros, is a blank
  // glyph.
  struct Box {
    int16_t xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  };
  uint16_t unitsPerEm = 1000;
  // The descender is negative as it lies below the baseline, so a line is 800 + 200 = 1000 units
  // tall.
  int16_t ascender = 800, descender = -200;
  uint16_t advance = 600;
  // build() does not sort: the order becomes that of the character map's segments, which a reader
  // expects to rise.
  std::vector<std::pair<char16_t, Box>> glyphs;  // in increasing character order

  Bytes build() const;
};

// Collects a table's bytes with the highest byte first, the order TrueType requires.
class Writer {
 public:
  Bytes bytes;
  void u16(unsigned v) {
    bytes.push_back(static_cast<unsigned char>(v >> 8));
    bytes.push_back(static_cast<unsigned char>(v));
  }
  // The cast keeps the two's complement bits: -200 becomes 0xFF38 and is written as FF 38.
  void i16(int v) { u16(static_cast<uint16_t>(v)); }
  void u32(uint32_t v) {
    u16(v >> 16);
    u16(v & 0xFFFF);
  }
  void zeros(size_t count) { bytes.insert(bytes.end(), count, 0); }
};

// Walks the characters once to fill the outlines, their locations and the advances side by side,
// then writes the character map and the fixed tables, and last joins them all behind a directory.
// Nothing is checked on the way, so a test can ask for absurd metrics and still get a well-formed
// file.
Bytes TinyFont::build() const {
  const unsigned count = unsigned(glyphs.size()) + 1;  // glyph 0 is the empty "missing" glyph
  Writer glyf, loca, hmtx, cmap;
  // The location table holds one entry more than there are glyphs: a glyph runs from its own entry
  // to the next. The second zero thus ends glyph 0 and also starts glyph 1.
  loca.u16(0);  // glyph 0 starts and ends at 0
  loca.u16(0);
  hmtx.u16(advance);
  hmtx.i16(0);
  for (const auto& [code, box] : glyphs) {
    // A blank glyph adds no outline, so its end equals its start, which is how TrueType marks a
    // glyph with nothing to draw.
    if (box.xMax > box.xMin && box.yMax > box.yMin) {
      glyf.i16(1);  // one contour
      for (int v : {box.xMin, box.yMin, box.xMax, box.yMax}) glyf.i16(v);
      glyf.u16(3);  // its last point
      glyf.u16(0);  // no instructions
      for (int i = 0; i < 4; ++i) glyf.bytes.push_back(0x01);  // on the curve, 16-bit deltas
      // Points are stored as steps from the one before. The box {100, 0, 500, 700} has x steps
      // 100, 0, 400, 0 and y steps 0, 700, 0, -700, which go through (100, 0), (100, 700), (500,
      // 700) and (500, 0).
      for (int dx : {int(box.xMin), 0, box.xMax - box.xMin, 0}) glyf.i16(dx);
      for (int dy : {int(box.yMin), box.yMax - box.yMin, 0, box.yMin - box.yMax}) glyf.i16(dy);
    }
    // Short locations count in units of two bytes, so outlines must have an even length. A box
    // takes 10 + 2 + 2 + 4 + 16 = 34 bytes and moves the location on by 17.
    loca.u16(unsigned(glyf.bytes.size() / 2));
    hmtx.u16(advance);
    hmtx.i16(box.xMin);
  }

  // One segment per character, then the closing segment at U+FFFF.
  const unsigned segments = count;
  // Search hints that the format demands: twice the largest power of two not above the segment
  // count, and that power's exponent. Five segments give 8 and 2, and the remainder written below
  // is 10 - 8 = 2.
  unsigned searchRange = 2, entrySelector = 0;
  while (searchRange * 2 <= segments * 2) searchRange *= 2, ++entrySelector;
  cmap.u16(0);
  cmap.u16(1);
  cmap.u16(3);  // Windows, Unicode BMP
  cmap.u16(1);
  // The subtable follows 4 bytes of header and one 8-byte record, hence 12.
  cmap.u32(12);
  cmap.u16(4);
  // Fourteen bytes of header, two of padding and four arrays of two bytes per segment: five
  // segments make 56.
  cmap.u16(16 + 8 * segments);
  cmap.u16(0);
  cmap.u16(segments * 2);
  cmap.u16(searchRange);
  cmap.u16(entrySelector);
  cmap.u16(segments * 2 - searchRange);
  for (const auto& glyph : glyphs) cmap.u16(glyph.first);
  cmap.u16(0xFFFF);
  cmap.u16(0);
  // A segment holds a single character, so the start codes repeat the end codes.
  for (const auto& glyph : glyphs) cmap.u16(glyph.first);
  cmap.u16(0xFFFF);
  // A reader adds this delta to the character, modulo 65536, to get the glyph. For '?' (63) as the
  // second character it is 2 - 63, stored as 65475, and 63 + 65475 wraps round to 2.
  for (unsigned i = 0; i < glyphs.size(); ++i) cmap.u16((i + 1 - glyphs[i].first) & 0xFFFF);
  // U+FFFF plus 1 wraps to 0, the missing glyph.
  cmap.u16(1);
  // Zero range offsets tell the reader to use the deltas alone.
  cmap.zeros(2 * segments);

  Writer head;
  head.u32(0x00010000);
  head.u32(0x00010000);
  head.u32(0);
  head.u32(0x5F0F3CF5);
  head.u16(0);
  head.u16(unitsPerEm);
  head.zeros(16);  // creation and modification dates
  // The bounds of the whole font, taken from the line and the advance and not from the boxes.
  for (int v : {0, int(descender), int(advance), int(ascender)}) head.i16(v);
  head.u16(0);
  head.u16(8);
  head.i16(2);
  head.i16(0);  // short glyph locations
  head.i16(0);

  Writer hhea;
  hhea.u32(0x00010000);
  hhea.i16(ascender);
  hhea.i16(descender);
  hhea.i16(0);
  hhea.u16(advance);
  hhea.zeros(6);
  hhea.i16(1);  // caret slope: upright
  hhea.zeros(14);
  // One advance record per glyph, the missing one included; this has to match what the loop above
  // put into hmtx.
  hhea.u16(count);

  Writer maxp;
  maxp.u32(0x00010000);
  maxp.u16(count);
  maxp.u16(4);  // points and contours in a glyph
  maxp.u16(1);
  maxp.zeros(4);
  maxp.u16(2);  // zones
  maxp.zeros(18);

  // Listed in tag order, as the directory must be sorted.
  const std::pair<const char*, const Bytes*> tables[] = {
      {"cmap", &cmap.bytes}, {"glyf", &glyf.bytes}, {"head", &head.bytes}, {"hhea", &hhea.bytes},
      {"hmtx", &hmtx.bytes}, {"loca", &loca.bytes}, {"maxp", &maxp.bytes}};
  Writer file;
  file.u32(0x00010000);
  file.u16(unsigned(std::size(tables)));
  // These search hints are fixed for seven tables: 16 * 4 = 64, exponent 2, remainder 112 - 64 =
  // 48. An eighth table would need 128 and 3.
  file.u16(64);
  file.u16(2);
  file.u16(16 * unsigned(std::size(tables)) - 64);
  // The first table starts right after the directory: 12 + 16 * 7 = 124.
  uint32_t offset = uint32_t(12 + 16 * std::size(tables));
  for (const auto& [tag, table] : tables) {
    file.bytes.insert(file.bytes.end(), tag, tag + 4);
    file.u32(0);  // checksum, unchecked
    file.u32(offset);
    file.u32(uint32_t(table->size()));
    // Each table is padded to a multiple of four, so 34 bytes take up 36.
    offset += uint32_t((table->size() + 3) & ~size_t(3));
  }
  // Same order and same padding as in the loop above, or the offsets already written would point
  // to the wrong bytes.
  for (const auto& [tag, table] : tables) {
    file.bytes.insert(file.bytes.end(), table->begin(), table->end());
    file.zeros(((table->size() + 3) & ~size_t(3)) - table->size());
  }
  return file.bytes;
}

TEST(FontFileTest, AFontDrawsEveryCharacterItMapsAndTheRestAsItsQuestionMark) {
  TinyFont tiny;
  // Whatever the font maps is drawn, however far from Latin (the game's own font is cut to
  // the characters the game shows).
  tiny.glyphs = {{' ', {}}, {'?', {100, 0, 500, 700}}, {'A', {50, -100, 550, 750}}, {u'\u4E2D', {0, 0, 600, 600}}};
  ScratchDir dir("partial");
  const std::string path = dir.file("partial.ttf");
  writeAll(path, tiny.build());

  TextureStore textures;
  Font font(bakeFont(path), textures);
  EXPECT_FLOAT_EQ(font.ascent(), 0.8f);
  EXPECT_FLOAT_EQ(font.descent(), 0.2f);
  // The line is ascent + descent = 1000 units tall, so an advance of 600 is 0.6 lines.
  EXPECT_NEAR(font.lineWidth("A"), 0.6f, 1e-4f);
  // Three advances of 0.6: the blank glyph between the letters moves the pen as well.
  EXPECT_NEAR(font.lineWidth("A A"), 1.8f, 1e-4f);
  std::vector<Font::GlyphQuad> quads;
  font.layoutLine("A", quads);
  ASSERT_EQ(quads.size(), 1u);
  // The box, to within a texel of the 64-pixel atlas.
  const float texel = 1.0f / 64;
  // Font units divided by the 1000 of a line: 50 gives 0.05, -100 gives -0.1, 550 gives 0.55 and
  // 750 gives 0.75.
  EXPECT_NEAR(quads[0].min.x, 0.05f, texel);
  EXPECT_NEAR(quads[0].min.y, -0.1f, texel);
  EXPECT_NEAR(quads[0].max.x, 0.55f, texel);
  EXPECT_NEAR(quads[0].max.y, 0.75f, texel);
  std::vector<Font::GlyphQuad> cjk, question;
  font.layoutLine("\u4E2D", cjk);
  font.layoutLine("?", question);
  ASSERT_EQ(cjk.size(), 1u);
  // A different place in the atlas shows that the character has its own picture and was not
  // replaced.
  EXPECT_NE(cjk[0].uvMin, question[0].uvMin);
  EXPECT_NEAR(cjk[0].max.x, 0.6f, texel);
  // Characters the font lacks are drawn as its '?'.
  for (const char* missing : {"B", "Ж", "★"}) {
    std::vector<Font::GlyphQuad> got, want;
    font.layoutLine(missing, got);
    font.layoutLine("?", want);
    ASSERT_EQ(got.size(), 1u) << missing;
    EXPECT_EQ(got[0].uvMin, want[0].uvMin) << missing;
  }
}

TEST(FontFileTest, ImplausibleFontsThrowNamingTheFile) {
  struct Case {
    const char* name;
    std::function<void(TinyFont&)> change;
  };
  // Each change starts from a plausible font with just an 'A'. With a line of 1000 units, 30000
  // units are thirty lines, whether as a box's right edge or as an advance; 6400 units at 64 to
  // the em are a hundred ems.
  const Case cases[] = {
      {"no characters", [](TinyFont& f) { f.glyphs.clear(); }},
      {"more characters than a game's font holds", [](TinyFont& f) {
         // The added glyphs are blank, so they put no ink in the atlas and it is their number that
         // is out of bounds. They follow 'A', which keeps the characters in rising order.
         for (char16_t c = u'\u4E00'; c < u'\u4E00' + 1100; ++c) f.glyphs.push_back({c, {}});
       }},
      {"no line height", [](TinyFont& f) { f.ascender = f.descender = 0; }},
      {"a line one unit tall", [](TinyFont& f) { f.ascender = 1, f.descender = 0; }},
      {"a line a hundred ems tall", [](TinyFont& f) { f.unitsPerEm = 64, f.ascender = 6400; }},
      {"a glyph thirty lines wide", [](TinyFont& f) { f.glyphs.back().second.xMax = 30000; }},
      {"a glyph far below the line", [](TinyFont& f) { f.glyphs.back().second = {0, -30000, 100, -29000}; }},
      {"an advance thirty lines long", [](TinyFont& f) { f.advance = 30000; }},
  };
  ScratchDir dir("implausible");
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    TinyFont tiny;
    tiny.glyphs = {{'A', {50, 0, 550, 700}}};
    cases[i].change(tiny);
    const std::string path = dir.file("implausible_" + std::to_string(i) + ".ttf");
    writeAll(path, tiny.build());
    // The helper has already checked that the message names the file and that no atlas was added.
    EXPECT_FALSE(loadsOrThrowsNamingTheFile(path));
  }
}

}  // namespace
}  // namespace engine
