/*
 * A small software rasteriser that works in floating point and turns colours into bytes once, at
 * the end. drawnExactly() walks the draw list in order, splits each command into quads of six
 * indices and blends each covered pixel over the earlier result. sampled() supplies the texture
 * colour for a uv, reading single texels through texel().
 */
#include "support/reference_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace testing_support {

namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;

// Coordinates outside the image are clamped, so filtering at a border repeats the edge texel. A
// Coverage image has one byte per pixel and reads as white with that byte as alpha, while other
// images are read as four bytes per pixel.
Color texel(const Image& image, int x, int y) {
  x = std::clamp(x, 0, image.width - 1);
  y = std::clamp(y, 0, image.height - 1);
  const size_t at = size_t(y) * size_t(image.width) + size_t(x);
  if (image.format == engine::PixelFormat::Coverage) return {1, 1, 1, float(image.pixels[at]) / 255};
  const uint8_t* p = &image.pixels[at * 4];
  return {float(p[0]) / 255, float(p[1]) / 255, float(p[2]) / 255, float(p[3]) / 255};
}

Color sampled(const engine::TextureStore& textures, engine::TextureId id, Vec2 uv) {
  if (id == engine::kWhiteTexture) return {1, 1, 1, 1};
  const Image& image = textures.image(id);
  const float x = uv.x * float(image.width), y = uv.y * float(image.height);
  if (textures.sampling(id) == engine::Sampling::OneToOne) return texel(image, int(std::floor(x)), int(std::floor(y)));
  // Texel centres lie at half coordinates, hence the shift by 0.5. In an image 4 wide, u = 0.5
  // gives x = 2, left = 1 and fx = 0.5: an equal mix of texels 1 and 2.
  const float left = std::floor(x - 0.5f), top = std::floor(y - 0.5f);
  const float fx = x - 0.5f - left, fy = y - 0.5f - top;
  const Color c[4] = {texel(image, int(left), int(top)), texel(image, int(left) + 1, int(top)),
                      texel(image, int(left), int(top) + 1), texel(image, int(left) + 1, int(top) + 1)};
  auto mix = [&](auto channel) {
    return (channel(c[0]) * (1 - fx) + channel(c[1]) * fx) * (1 - fy) + (channel(c[2]) * (1 - fx) + channel(c[3]) * fx) * fy;
  };
  return {mix([](Color k) { return k.r; }), mix([](Color k) { return k.g; }), mix([](Color k) { return k.b; }),
          mix([](Color k) { return k.a; })};
}

}  // namespace

Image drawnExactly(const engine::DrawList& list, const engine::TextureStore& textures, Vec2 size) {
  const int width = int(size.x), height = int(size.y);
  std::vector<Color> screen(size_t(width) * size_t(height), list.clearColor);
  for (const engine::DrawCommand& command : list.commands)
    for (uint32_t first = command.firstIndex; first < command.firstIndex + command.indexCount; first += 6) {
      // A quad: the four corners its two triangles use, and their extremes.
      Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
      // Index counts must be multiples of six, since each step reads six indices from `first`.
      std::array<const engine::Vertex*, 6> corners{};
      for (uint32_t i = 0; i < 6; ++i) {
        const engine::Vertex& v = list.vertices[size_t(list.indices[first + i])];
        corners[i] = &v;
        low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
        high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
      }
      const engine::Vertex *at = corners[0], *across = corners[0];  // its low and high corners
      for (const engine::Vertex* v : corners) {
        // In an upright quad each corner has either the lowest or the highest x; one in between
        // means that the quad is turned.
        if (v->position.x != low.x && v->position.x != high.x) throw std::invalid_argument("a quad not upright");
        if (v->position == low) at = v;
        if (v->position == high) across = v;
      }
      // The range takes pixels whose centre is at or past the low edge and before the high edge.
      // From 2.5 to 4.5 it covers pixels 2 and 3, and a neighbour starting at 4.5 takes pixel 4,
      // so a shared edge is not blended twice. A quad without width or height covers no pixel, so
      // the divisions below are never reached with zero.
      for (int y = std::max(0, int(std::ceil(low.y - 0.5f))); y < std::min(height, int(std::ceil(high.y - 0.5f))); ++y)
        for (int x = std::max(0, int(std::ceil(low.x - 0.5f))); x < std::min(width, int(std::ceil(high.x - 0.5f))); ++x) {
          const float s = (float(x) + 0.5f - low.x) / (high.x - low.x), t = (float(y) + 0.5f - low.y) / (high.y - low.y);
          // Interpolates between two opposite corners, which also handles mirrored pictures, where
          // the uv falls as the position rises.
          const Vec2 uv{at->uv.x + (across->uv.x - at->uv.x) * s, at->uv.y + (across->uv.y - at->uv.y) * t};
          // The tint comes from the low corner alone, so a quad is taken to have one colour
          // throughout.
          const Color k = sampled(textures, command.texture, uv), tint = at->color;
          const Color source{k.r * tint.r, k.g * tint.g, k.b * tint.b, k.a * tint.a};
          Color& to = screen[size_t(y) * size_t(width) + size_t(x)];
          // Source-over blending with straight alpha: white at alpha 0.5 over opaque black gives
          // 0.5 in each colour channel and an alpha of 1.
          to = {source.r * source.a + to.r * (1 - source.a), source.g * source.a + to.g * (1 - source.a),
                source.b * source.a + to.b * (1 - source.a), source.a + to.a * (1 - source.a)};
        }
    }
  Image pixels{width, height, {}};
  for (const Color& c : screen)
    for (float channel : {c.r, c.g, c.b, c.a}) pixels.pixels.push_back(uint8_t(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)));
  return pixels;
}

}  // namespace testing_support
