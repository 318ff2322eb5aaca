// A picture's plain middle: the rectangle around its centre where every texel is the same.
//
// Panels, buttons and the board's empty slots are mostly one colour inside their rims. Drawn
// large, that middle costs a software renderer a texture fetch and a blend for every pixel;
// drawn as an opaque rectangle of its colour it looks the same and costs a fill. A middle is
// looked for in a picture's copy at its drawn size (see pixel_sized_copies.h), so only a
// sprite settled on screen is cut up: a scene's first frame draws its pictures whole, with one
// kind of drawing for the renderer to get ready before anything shows.
#pragma once

#include <optional>

#include "engine/render/image.h"

namespace engine {

struct PlainCentre {
  // In the picture's uv (0..1, v from the top row), kept a texel inside the plain texels, so
  // that filtering anywhere within it reads the plain colour alone.
  Vec2 uvMin, uvMax;
  Color color;  // the texels' colour, straight alpha
};

// The largest rectangle grown evenly from the centre texel over texels equal to it, if it is
// at least a third of the picture's width and height (smaller ones are not worth a quad of
// their own). Pictures of one channel (coverage) have none.
std::optional<PlainCentre> findPlainCentre(const Image& image);

}  // namespace engine
