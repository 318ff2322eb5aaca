// A picture's plain middle: the rectangle around its centre where every texel is the same, and
// the plain cross it stands in, reaching out between the corners to the rims.
//
// Panels, buttons and the board's empty slots are mostly one colour inside their rims. Drawn
// large, that middle costs a software renderer a texture fetch and a blend for every pixel;
// drawn as an opaque rectangle of its colour it looks the same and costs a fill. A rounded
// panel's middle stops at its corners' curves; the bands between the corners are as plain, so
// only the corners and the thin rims need the picture. A middle is
// looked for in a picture's copy at its drawn size (see pixel_sized_copies.h), so only a
// sprite settled on screen is cut up: a scene's first frame draws its pictures whole, with one
// kind of drawing for the renderer to get ready before anything shows.
#pragma once

#include <array>
#include <optional>

#include "engine/render/image.h"

namespace engine {

struct PlainCentre {
  // In the picture's uv (0..1, v from the top row), kept a texel inside the plain texels, so
  // that filtering anywhere within it reads the plain colour alone.
  Vec2 uvMin, uvMax;
  Color color;  // the texels' colour, straight alpha
  // The cross: the middle's rows reach across from acrossMin to acrossMax, its columns up and
  // down from upMin to upMax (uv, on the same terms; acrossMin <= uvMin.x, upMin <= uvMin.y).
  float acrossMin = 0, acrossMax = 0, upMin = 0, upMax = 0;
};

// The middle where the plain run of the centre texel's row meets that of its column (the
// rows plain all along the one, the columns all along the other), and the cross they make, if
// the middle is at least a third of the picture's width and height (smaller ones are not worth
// quads of their own). Pictures of one channel (coverage) have none.
std::optional<PlainCentre> findPlainCentre(const Image& image);

// The texels where a picture of `width` x `height` is cut around its cross: its left edge,
// acrossMin, uvMin.x, uvMax.x, acrossMax and its right edge; the same down from its top.
struct PlainCuts {
  std::array<int, 6> columns, rows;
};
PlainCuts cutsOf(const PlainCentre& plain, int width, int height);

// A picture with the plain bands of its cross kept a texel wide: of the middle's columns that
// repeat its centre column all the way down, one stays (and likewise of its rows); a large
// rounded panel keeps its corners, its rims and a texel between them. The middle, `plain`, is
// narrowed to those columns and rows; `cuts` are where the narrowed picture has its cuts.
struct NarrowedPicture {
  Image image;
  PlainCuts cuts;
  PlainCentre plain;
};
NarrowedPicture narrowed(const Image& picture, const PlainCentre& plain);

}  // namespace engine
