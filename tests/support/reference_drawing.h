// Upright quads of a draw list drawn exactly: each pixel whose centre a quad covers samples its
// texture at the uv there (the nearest texel of a picture drawn one to one, the four around it
// filtered otherwise), times the vertex colour, blended over what is there. What render tests
// compare pixels with; a renderer's own rounding plays no part.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace testing_support {

// The screen's pixels, RGBA rows from the bottom, after `list` is drawn on a screen of `size`.
// Every quad of the list must be upright (its sides along the screen's).
engine::Image drawnExactly(const engine::DrawList& list, const engine::TextureStore& textures, engine::Vec2 size);

}  // namespace testing_support
