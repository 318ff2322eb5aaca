// PNG (and other stb_image formats) decoding.
#pragma once

#include <string>

#include "engine/render/image.h"

namespace engine {

// Decodes a picture file to RGBA. Throws AssetError naming the file when it is missing or
// not a picture.
Image loadImage(const std::string& path);

}  // namespace engine
