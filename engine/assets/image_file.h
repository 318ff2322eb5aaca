// PNG decoding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace engine {

// The longest side a picture may have: every renderer the game runs on takes textures this
// large (a software renderer and the phones' GPUs alike).
inline constexpr int kLargestPictureSide = 4096;

// Decodes a picture file to RGBA. Throws AssetError naming the file when it is missing, a
// folder or not a picture, or larger than kLargestPictureSide on a side.
Image loadImage(const std::string& path);

// Decodes a whole picture file held in memory; `source` names it in the AssetError raised as
// loadImage's are, and every message says what is wrong.
Image decodeImage(const std::vector<unsigned char>& bytes, const std::string& source);

}  // namespace engine
