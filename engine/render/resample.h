// A picture redrawn at another size in texels, for drawing it one texel to a screen pixel.
#pragma once

#include "engine/render/image.h"

namespace engine {

// The picture at `width` x `height` texels. Along an axis that shrinks, each texel is the mean
// of the texels it covers (every source texel counts, none is skipped); along one that grows
// or stays, it is the bilinear blend at its centre, as a texture filtered linearly shows it.
// Colours are blended weighted by their alpha, so clear texels lend no colour to the edges.
// Takes four-channel pictures only.
Image resampled(const Image& picture, int width, int height);

}  // namespace engine
