// TEMPORARY, web build only: a font that draws nothing, so the browser build links before the
// baked font atlas (readable without FreeType) arrives. Remove this file, and its line in
// cmake/web.cmake, when engine/render/font.cpp builds for the web.
#include "engine/render/font.h"

namespace engine {

struct Font::Impl {};

Font::Font(const std::string& /*path*/, TextureStore& /*textures*/, float /*pixelHeight*/)
    : impl_(nullptr) {}

Font::~Font() = default;

float Font::layoutLine(std::string_view /*utf8*/, std::vector<GlyphQuad>& /*out*/) const {
  return 0;
}

float Font::lineWidth(std::string_view /*utf8*/) const { return 0; }

}  // namespace engine
