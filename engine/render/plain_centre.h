// A picture's plain middle: the rectangle around its centre where every texel is the same.
//
// Panels, buttons and the board's empty slots are mostly one colour inside their rims. Drawn
// large, that middle costs a software renderer a texture fetch and filtering for every pixel;
// drawn as a plain rectangle of its colour it looks the same and costs a fill.
#pragma once

#include <optional>

#include "engine/render/image.h"

namespace engine {

// The largest rectangle grown evenly from the centre texel over texels equal to it, if it is
// at least a third of the picture's width and height (smaller ones are not worth a quad of
// their own). Pictures of one channel (coverage) have none.
std::optional<PlainCentre> findPlainCentre(const Image& image);

}  // namespace engine
