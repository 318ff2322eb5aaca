// Pictures from files: every damaged or missing one is told naming the file and saying why.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/assets/asset_error.h"
#include "engine/assets/image_file.h"
#include "support/test_engine.h"

namespace {

using namespace engine;

// A PNG's signature and its header chunk (stb reads no checksums), for a 2 x 2 RGBA picture.
std::string pngHeader() {
  return std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x02\x08\x06\0\0\0", 21) +
         std::string(4, '\0');
}

// The message that decoding `path` ends in, on a thread of its own as the asset library's
// decoding threads have it: nothing of an earlier failure is left there.
std::string failureOf(const std::string& path) {
  std::string message = "decoded";
  std::thread([&] {
    try {
      loadImage(path);
    } catch (const AssetError& error) {
      message = error.what();
    }
  }).join();
  return message;
}

TEST(ImageFile, EveryDamagedPictureIsToldNamingTheFileAndAReason) {
  testing_support::TempAssets assets;
  const std::string picture = std::string(TILVORA_ASSET_DIR) + "/sprites/cell_1.png";
  std::ifstream in(picture, std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Case {
    const char* name;
    std::string bytes;  // "": no file at all
    const char* problem;
  };
  const Case cases[] = {
      {"missing", "", "cannot open the picture"},
      {"empty", std::string("\0", 0), "cannot read picture ("},
      {"not a picture", "GIF89a, say", "cannot read picture ("},
      {"cut short in its header", good.substr(0, 20), "cannot read picture ("},
      {"cut short in its pixels", good.substr(0, good.size() / 2), "cannot read picture ("},
      // The decoder itself gives no reason for a chunk of 2 GB or more.
      {"a pixel chunk claiming 2 GB", pngHeader() + std::string("\x80\0\0\0IDAT", 8) + std::string(16, 'x'),
       "cannot read picture (a chunk at byte 33 claims 2147483648 bytes, past the end)"},
      {"cut short between chunks", pngHeader(), "cannot read picture (cut short (no end chunk))"},
      {"an empty first pixel chunk", pngHeader() + std::string("\0\0\0\0IDAT\0\0\0\0\0\0\0\0IEND\0\0\0\0", 24),
       "the first pixel chunk is empty"},
      {"wider than any texture", good.substr(0, 16) + std::string("\0\0\x4e\x20", 4) + good.substr(20), "20000 x "},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = "sprites/damaged_" + std::to_string(++n) + ".png";
    if (std::string(c.name) != "missing") assets.write(file, c.bytes);
    const std::string message = failureOf(assets.root() + "/" + file);
    EXPECT_EQ(message.find(assets.root() + "/" + file + ": "), 0u) << message;
    EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    EXPECT_EQ(message.find("()"), std::string::npos) << message;
  }
  std::filesystem::create_directories(assets.root() + "/sprites/folder.png");
  EXPECT_EQ(failureOf(assets.root() + "/sprites/folder.png"),
            assets.root() + "/sprites/folder.png: a folder where the picture should be");
}

}  // namespace
