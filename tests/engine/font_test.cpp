#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/asset_error.h"
#include "engine/render/font.h"

namespace engine {
namespace {

const std::string kFontPath = std::string(TILVORA_ASSET_DIR) + "/fonts/game.ttf";

class FontTest : public ::testing::Test {
 protected:
  // Baking the atlas is the slow part, so the whole suite shares one font.
  static void SetUpTestSuite() {
    textures_ = new TextureStore;
    font_ = new Font(kFontPath, *textures_);
  }
  static void TearDownTestSuite() {
    delete font_;
    delete textures_;
  }
  static inline TextureStore* textures_ = nullptr;
  static inline Font* font_ = nullptr;
};

TEST_F(FontTest, AtlasIsWhiteWithCoverageInAlpha) {
  const Image& atlas = textures_->image(font_->texture());
  EXPECT_EQ(textures_->label(font_->texture()), "font");
  ASSERT_GT(atlas.width * atlas.height, 0);
  bool someInk = false;
  for (size_t i = 0; i < atlas.rgba.size(); i += 4) {
    ASSERT_EQ(atlas.rgba[i] & atlas.rgba[i + 1] & atlas.rgba[i + 2], 255);
    someInk = someInk || atlas.rgba[i + 3] > 0;
  }
  EXPECT_TRUE(someInk);
  EXPECT_NEAR(font_->ascent() + font_->descent(), 1.0f, 1e-5f);
  EXPECT_GT(font_->ascent(), font_->descent());
}

TEST_F(FontTest, WidthGrowsWithText) {
  EXPECT_EQ(font_->lineWidth(""), 0);
  float previous = 0;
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
  for (const char* text : {"Game over", "Рекорд: 42", "Straße × 3 • © ★"}) {
    std::vector<Font::GlyphQuad> quads;
    EXPECT_FLOAT_EQ(font_->layoutLine(text, quads), font_->lineWidth(text)) << text;
    ASSERT_FALSE(quads.empty()) << text;
    for (const Font::GlyphQuad& q : quads) {
      EXPECT_LT(q.min.x, q.max.x);
      EXPECT_LT(q.min.y, q.max.y);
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
  EXPECT_GT(font_->layoutLine("   ", quads), 0);
  EXPECT_TRUE(quads.empty());
}

TEST_F(FontTest, UnknownOrMalformedCharactersLayOutAsQuestionMarks) {
  struct Case {
    const char* text;
    const char* same;
  };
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
      EXPECT_EQ(got[i].min, want[i].min) << c.same;
      EXPECT_EQ(got[i].uvMin, want[i].uvMin) << c.same;
    }
    EXPECT_FLOAT_EQ(font_->lineWidth(c.text), font_->lineWidth(c.same)) << c.same;
  }
}

TEST(FontFileTest, MissingOrForeignFilesThrowNamingTheFile) {
  auto dir = std::filesystem::temp_directory_path() / "tilvora_font_test";
  std::filesystem::create_directories(dir);
  std::string text = (dir / "notes.ttf").string(), truncated = (dir / "truncated.ttf").string();
  std::ofstream(text) << "not a font at all, only words";
  {
    // A real font's first kilobyte: a plausible header whose tables point past the end.
    std::ifstream in(kFontPath, std::ios::binary);
    std::vector<char> head(1024);
    in.read(head.data(), std::streamsize(head.size()));
    std::ofstream(truncated, std::ios::binary).write(head.data(), std::streamsize(head.size()));
  }
  for (const std::string& path : {(dir / "missing.ttf").string(), text, truncated}) {
    TextureStore textures;
    try {
      Font font(path, textures);
      ADD_FAILURE() << path << " loaded";
    } catch (const AssetError& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
    EXPECT_EQ(textures.size(), 1u) << "no atlas added for " << path;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
