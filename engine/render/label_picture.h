// A label's text drawn once into a picture of the pixels it covers on screen, so that the
// label is one quad drawn a texel to a pixel instead of a filtered quad for every glyph.
#pragma once

#include <vector>

#include "engine/render/baked_font.h"
#include "engine/render/image.h"

namespace engine {

// The coverage `glyphs` leave in a `width` x `height` picture. Each glyph's box is in the
// picture's pixels (origin at its bottom left, y up) and names its part of `atlas` (one
// channel) by uv. A pixel shows a glyph when its centre lies in the glyph's box, as a
// rasteriser decides; its coverage is the atlas at that centre, blended bilinearly as a filtered
// texture shows it, and averaged over as many samples as atlas texels fall on the pixel where the
// glyph is drawn smaller than baked. Glyphs that overlap cover each other as blending one over
// the other would.
Image labelPicture(const Image& atlas, const std::vector<GlyphQuad>& glyphs, int width, int height);

}  // namespace engine
