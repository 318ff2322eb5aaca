// PNG (and other stb_image formats) decoding.
#pragma once

#include <string>

#include "engine/render/image.h"

namespace engine {

// The longest side a picture may have: every renderer the game runs on takes textures this
// large (a software renderer and the phones' GPUs alike).
inline constexpr int kLargestPictureSide = 4096;

// Decodes a picture file to RGBA. Throws AssetError naming the file when it is missing or
// not a picture, or larger than kLargestPictureSide on a side.
Image loadImage(const std::string& path);

}  // namespace engine
