#include "engine/render/label_picture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The atlas at (u, v), bilinearly between the four nearest texels, clamped to `uvMin`..`uvMax`
// so that no sample reaches into a neighbouring glyph.
float coverageAt(const Image& atlas, float u, float v, Vec2 uvMin, Vec2 uvMax) {
  u = std::clamp(u, uvMin.x, uvMax.x);
  v = std::clamp(v, uvMin.y, uvMax.y);
  const float x = std::clamp(u * float(atlas.width) - 0.5f, 0.0f, float(atlas.width - 1));
  const float y = std::clamp(v * float(atlas.height) - 0.5f, 0.0f, float(atlas.height - 1));
  const int x0 = int(x), y0 = int(y);
  const int x1 = std::min(x0 + 1, atlas.width - 1), y1 = std::min(y0 + 1, atlas.height - 1);
  const float fx = x - float(x0), fy = y - float(y0);
  auto texel = [&](int tx, int ty) { return float(atlas.pixels[size_t(ty) * size_t(atlas.width) + size_t(tx)]); };
  const float top = texel(x0, y0) + (texel(x1, y0) - texel(x0, y0)) * fx;
  const float bottom = texel(x0, y1) + (texel(x1, y1) - texel(x0, y1)) * fx;
  return (top + (bottom - top) * fy) / 255.0f;
}

// The pixels [first, last) whose centres lie in [low, high): a rasteriser's rule for a box.
std::pair<int, int> centresWithin(float low, float high, int limit) {
  return {std::clamp(int(std::ceil(low - 0.5f)), 0, limit), std::clamp(int(std::ceil(high - 0.5f)), 0, limit)};
}

}  // namespace

Image labelPicture(const Image& atlas, const std::vector<GlyphQuad>& glyphs, int width, int height) {
  std::vector<float> uncovered(size_t(width) * size_t(height), 1.0f);  // 1 - coverage so far
  for (const GlyphQuad& glyph : glyphs) {
    const Vec2 size = glyph.max - glyph.min;
    if (size.x <= 0 || size.y <= 0) continue;
    const Vec2 uvPerPixel{(glyph.uvMax.x - glyph.uvMin.x) / size.x, (glyph.uvMax.y - glyph.uvMin.y) / size.y};
    // Samples across and up a pixel: one while the glyph is drawn at least as large as baked.
    const int across = std::max(1, int(std::ceil(uvPerPixel.x * float(atlas.width) - 1e-3f)));
    const int up = std::max(1, int(std::ceil(uvPerPixel.y * float(atlas.height) - 1e-3f)));
    const auto [left, right] = centresWithin(glyph.min.x, glyph.max.x, width);
    const auto [bottom, top] = centresWithin(glyph.min.y, glyph.max.y, height);
    for (int y = bottom; y < top; ++y)
      for (int x = left; x < right; ++x) {
        float sum = 0;
        for (int j = 0; j < up; ++j)
          for (int i = 0; i < across; ++i) {
            const float px = float(x) + (float(i) + 0.5f) / float(across);
            const float py = float(y) + (float(j) + 0.5f) / float(up);
            // v runs down the atlas as y runs up the screen.
            sum += coverageAt(atlas, glyph.uvMin.x + (px - glyph.min.x) * uvPerPixel.x,
                              glyph.uvMin.y + (glyph.max.y - py) * uvPerPixel.y, glyph.uvMin, glyph.uvMax);
          }
        // Picture rows run from the top.
        uncovered[size_t(height - 1 - y) * size_t(width) + size_t(x)] *= 1 - sum / float(across * up);
      }
  }
  Image picture{width, height, std::vector<uint8_t>(uncovered.size()), PixelFormat::Coverage};
  for (size_t i = 0; i < uncovered.size(); ++i)
    picture.pixels[i] = uint8_t(std::lround(std::clamp(1 - uncovered[i], 0.0f, 1.0f) * 255.0f));
  return picture;
}

}  // namespace engine
