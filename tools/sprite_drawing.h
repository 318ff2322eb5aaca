// The drawing that the game's pictures and the web page's icons share: the palette, a picture to
// draw into, and the cells and the empty board slot, at any size (the game's are 100 x 100, one
// world unit; the icons draw them larger). The file that includes this one first defines
// STB_IMAGE_WRITE_IMPLEMENTATION.
#pragma once

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sprites {

struct Rgb {
  float r, g, b;
};

constexpr Rgb hex(unsigned value) {
  return {float((value >> 16) & 0xff) / 255.0f, float((value >> 8) & 0xff) / 255.0f,
          float(value & 0xff) / 255.0f};
}

// Index 1..8: the colours dealt to minos (index 0 is never dealt).
constexpr Rgb kPalette[8] = {hex(0xe63946), hex(0xf4a261), hex(0xffd23f), hex(0x8ac926),
                             hex(0x2ec4b6), hex(0x3a86ff), hex(0x8338ec), hex(0xff5fa2)};

struct Canvas {
  int size;
  std::vector<float> rgba;
  explicit Canvas(int s) : size(s), rgba(size_t(s) * size_t(s) * 4, 0.0f) {}
  void set(int x, int y, Rgb c, float a) {
    float* p = &rgba[(size_t(y) * size_t(size) + size_t(x)) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = a;
  }
  bool save(const std::string& path) const {
    std::vector<uint8_t> bytes(rgba.size());
    for (size_t i = 0; i < rgba.size(); ++i)
      bytes[i] = static_cast<uint8_t>(std::lround(std::clamp(rgba[i], 0.0f, 1.0f) * 255.0f));
    return stbi_write_png(path.c_str(), size, size, 4, bytes.data(), size * 4) != 0;
  }
};

inline Rgb mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Signed distance from a pixel centre to a rounded square inset by `inset`, radius `radius`.
inline float roundedSquareDistance(int size, float x, float y, float inset, float radius) {
  float half = float(size) * 0.5f - inset;
  float qx = std::fabs(x - float(size) * 0.5f) - (half - radius);
  float qy = std::fabs(y - float(size) * 0.5f) - (half - radius);
  float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A bevelled tile: a lit top edge, a shaded bottom edge, a soft sheen, a dark rim. Its lengths
// are the game's cell's (100 pixels) scaled to `size`.
inline Canvas cellTile(Rgb base, int size = 100) {
  const float s = float(size) / 100.0f;
  Canvas canvas(size);
  const Rgb white{1, 1, 1}, black{0, 0, 0};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float px = float(x) + 0.5f, py = float(y) + 0.5f;
      float d = roundedSquareDistance(size, px, py, 3 * s, 16 * s);
      float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage <= 0) continue;
      float depth = -d;  // pixels inside the edge
      float vertical = py / float(size);  // 0 top .. 1 bottom
      Rgb c = mix(mix(base, white, 0.18f), mix(base, black, 0.14f), vertical);
      if (depth < 9 * s) {
        // The bevel: lit from the top left.
        float edge = 1 - depth / (9 * s);
        float light = (px + py < float(size)) ? 0.35f : -0.25f;
        c = light > 0 ? mix(c, white, edge * light) : mix(c, black, -edge * light);
      }
      if (depth < 2.2f * s) c = mix(c, black, 0.45f * (1 - depth / (2.2f * s)));
      // A sheen across the upper half.
      float sheen = std::exp(-std::pow((py - 30 * s) / (14 * s), 2.0f)) * 0.12f;
      c = mix(c, white, sheen);
      canvas.set(x, y, c, coverage);
    }
  return canvas;
}

// The board's colour around its slots, which the scenes' cameras clear to.
constexpr Rgb kBoardBackground = hex(0x1d2a44);

// The empty board slot: a dim, slightly sunken square that the cells sit in, scaled as the cell.
inline Canvas slotTile(int size = 100) {
  const float s = float(size) / 100.0f;
  Canvas canvas(size);
  const Rgb fill = hex(0x26365a), rim = hex(0x1a2744);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = roundedSquareDistance(size, float(x) + 0.5f, float(y) + 0.5f, 4 * s, 14 * s);
      float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage <= 0) continue;
      float depth = -d;
      Rgb c = depth < 5 * s ? mix(rim, fill, depth / (5 * s)) : fill;
      canvas.set(x, y, c, coverage);
    }
  return canvas;
}

}  // namespace sprites
