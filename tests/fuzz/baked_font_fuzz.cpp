// The baked font: any bytes read as a font the game can lay text out with, or fail with an
// AssetError that says why.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/assets/asset_error.h"
#include "engine/render/baked_font_file.h"
#include "engine/render/font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    engine::TextureStore textures;
    const engine::Font font(engine::decodeBakedFont(std::vector<unsigned char>(data, data + size), "fuzz.font"),
                            textures);
    std::vector<engine::GlyphQuad> quads;
    font.layoutLine("Score 1234 Ascendo \xc3\xa9", quads);
  } catch (const engine::AssetError&) {
  }
  return 0;
}
