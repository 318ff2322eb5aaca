#include "engine/assets/image_file.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
// The PNG writer too (screenshots, the baked font's atlas), one copy for every part of the game.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/assets/asset_error.h"

namespace engine {

Image loadImage(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  // The size first: a picture larger than any texture the renderers take fails before it is
  // decoded.
  if (stbi_info(path.c_str(), &width, &height, &channels) &&
      (width > kLargestPictureSide || height > kLargestPictureSide))
    throw AssetError(path + ": " + std::to_string(width) + " x " + std::to_string(height) +
                     " pixels; a picture may have at most " + std::to_string(kLargestPictureSide) +
                     " on a side");
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!pixels) throw AssetError(path + ": cannot read picture (" + stbi_failure_reason() + ")");
  Image image{width, height, std::vector<uint8_t>(pixels, pixels + size_t(width) * size_t(height) * 4)};
  stbi_image_free(pixels);
  return image;
}

}  // namespace engine
