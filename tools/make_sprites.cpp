// Makes the game's pictures: the eight cell colours, the empty board slot, the particle dot,
// a rounded panel, a large panel's corner, a button at rest on its shadow, the two faces of the
// sound switch, the symbols of the brick game's controls (arrow, turn, pause, resume), the games'
// home symbol, the statistics' bar chart and the eight colour symbols that the colour-blind aid
// lays over the cells.
// Usage: make_sprites OUTDIR. Deterministic: the same files every run.
//
// One palette for the whole game; cells are 100 x 100 pixels (one world unit) with a rounded
// bevel so that they read as cells at every board size.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "sprite_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace sprites;

// A white rounded ring the size of a cell, tinted by whoever draws it: the outline of where a
// piece would settle.
Canvas cellOutline() {
  const int size = 100;
  Canvas canvas(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = roundedSquareDistance(size, float(x) + 0.5f, float(y) + 0.5f, 6, 14);
      float coverage = std::clamp(4.0f - std::fabs(d + 4.0f), 0.0f, 1.0f);
      if (coverage > 0) canvas.set(x, y, {1, 1, 1}, coverage);
    }
  return canvas;
}

// A soft round dot for particles.
Canvas particleDot() {
  const int size = 32;
  Canvas canvas(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float dx = (float(x) + 0.5f - 16) / 16, dy = (float(y) + 0.5f - 16) / 16;
      float r = std::sqrt(dx * dx + dy * dy);
      float a = std::clamp(1 - r, 0.0f, 1.0f);
      canvas.set(x, y, {1, 1, 1}, a * a * (3 - 2 * a));
    }
  return canvas;
}

// A white rounded panel, tinted by whoever draws it.
Canvas panel() {
  const int size = 200;
  Canvas canvas(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = roundedSquareDistance(size, float(x) + 0.5f, float(y) + 0.5f, 2, 36);
      float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage > 0) canvas.set(x, y, {1, 1, 1}, coverage);
    }
  return canvas;
}

// One corner of a large panel: a quarter disc, its centre at the bottom right, so that the
// panel's straight parts can be plain rectangles beside it. Mirrored for the other corners.
Canvas panelCorner() {
  const int size = 100;
  Canvas canvas(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = std::hypot(float(size) - (float(x) + 0.5f), float(size) - (float(y) + 0.5f)) - float(size);
      float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage > 0) canvas.set(x, y, {1, 1, 1}, coverage);
    }
  return canvas;
}

// A button at rest in one picture: the rounded panel's face (white) standing on its shadow
// (the same shape a little lower, grey), both tinted by the button's colour, so the shadow is
// the face's colour darkened. Stretched to a button, the face keeps the panel's corners and
// the shadow drops by kRaisedDrop of the face's height.
constexpr float kRaisedDrop = 0.08f;
constexpr float kRaisedShadowShade = 0.41f;

Canvas raisedPanel() {
  const int size = 200;
  const float faceShare = 1 / (1 + kRaisedDrop);  // of the picture's height
  Canvas canvas(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float px = float(x) + 0.5f, py = float(y) + 0.5f;
      auto coverage = [&](float top) {
        float d = roundedSquareDistance(size, px, (py - top) / faceShare, 2, 36);
        return std::clamp(0.5f - d, 0.0f, 1.0f);
      };
      float face = coverage(0), shadow = coverage(float(size) * (1 - faceShare)) * (1 - face);
      float alpha = face + shadow;
      if (alpha <= 0) continue;
      float shade = (face + shadow * kRaisedShadowShade) / alpha;
      canvas.set(x, y, {shade, shade, shade}, alpha);
    }
  return canvas;
}

// Distance from a point to the segment a-b.
float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  float vx = bx - ax, vy = by - ay, wx = px - ax, wy = py - ay;
  float t = std::clamp((wx * vx + wy * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
  return std::hypot(wx - vx * t, wy - vy * t);
}

// The sound switch's two faces: a white speaker with sound waves, or crossed out.
Canvas speaker(bool on) {
  const int size = 128;
  Canvas canvas(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float px = float(x) + 0.5f, py = float(y) + 0.5f;
      float coverage = 0;
      // The box and the cone of the speaker.
      bool box = px >= 20 && px <= 46 && py >= 48 && py <= 80;
      float coneHalf = 16 + (px - 46) * (24.0f / 28.0f);
      bool cone = px >= 46 && px <= 74 && std::fabs(py - 64) <= coneHalf;
      if (box || cone) coverage = 1;
      if (on) {
        float r = std::hypot(px - 74, py - 64);
        float angle = std::atan2(py - 64, px - 74);
        if (std::fabs(angle) < 0.8f)
          for (float radius : {18.0f, 34.0f}) coverage = std::max(coverage, std::clamp(4.0f - std::fabs(r - radius), 0.0f, 1.0f));
      } else {
        float d = std::min(segmentDistance(px, py, 86, 48, 114, 80), segmentDistance(px, py, 86, 80, 114, 48));
        coverage = std::max(coverage, std::clamp(5.0f - d, 0.0f, 1.0f));
      }
      if (coverage > 0) canvas.set(x, y, {1, 1, 1}, coverage);
    }
  return canvas;
}

// The symbols below are white on transparent, 128 x 128 like the speaker, so that a button
// tints them. Each is a shape given by its signed distance (negative inside, in pixels),
// drawn with a one-pixel soft edge.
template <typename Distance>
Canvas symbol(Distance distance) {
  const int size = 128;
  Canvas canvas(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float coverage = std::clamp(0.5f - distance(float(x) + 0.5f, float(y) + 0.5f), 0.0f, 1.0f);
      if (coverage > 0) canvas.set(x, y, {1, 1, 1}, coverage);
    }
  return canvas;
}

struct Point {
  float x, y;
};

// Signed distance from a point to a simple polygon (corners in order either way round).
template <size_t N>
float polygonDistance(float px, float py, const Point (&corner)[N]) {
  float best = std::hypot(px - corner[0].x, py - corner[0].y);
  bool inside = false;
  for (size_t i = 0, j = N - 1; i < N; j = i++) {
    const Point a = corner[j], b = corner[i];
    best = std::min(best, segmentDistance(px, py, a.x, a.y, b.x, b.y));
    // Crossings of a ray to the right tell inside from outside.
    if ((b.y > py) != (a.y > py) && px < a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  return inside ? -best : best;
}

// A bold arrow pointing right: the scene turns it for left and up.
Canvas arrow() {
  // Corners 4 pixels inside the outline, which the rounding then grows back to.
  static constexpr Point kOutline[] = {{18, 51}, {62, 51}, {62, 24}, {106, 64},
                                       {62, 104}, {62, 77}, {18, 77}};
  return symbol([](float px, float py) { return polygonDistance(px, py, kOutline) - 4; });
}

// The turn symbol: three quarters of a thick ring, from the left round the bottom and the
// right to the top, where the arrowhead points left (the piece turns the way the arrow goes).
// The ring sits a little low so that ring and arrowhead together are centred.
Canvas turn() {
  constexpr float kPi = 3.14159265f;
  constexpr float cx = 64, cy = 70, radius = 34, halfWidth = 9;
  // In y-up angles: the tail at 180 degrees, then 270 degrees counter-clockwise to the head.
  constexpr float tail = 180 * kPi / 180, span = 270 * kPi / 180;
  const float head = tail + span;
  const float tx = cx + radius * std::cos(tail), ty = cy - radius * std::sin(tail);
  const float hx = cx + radius * std::cos(head), hy = cy - radius * std::sin(head);
  // The arrowhead: its base across the ring at the head, its tip along the way of turning.
  const float nx = std::cos(head), ny = -std::sin(head);   // outward, in pixel axes
  const float gx = -std::sin(head), gy = -std::cos(head);  // counter-clockwise, in pixel axes
  const float barb = halfWidth + 13, reach = 27;
  const Point tip[] = {{hx + nx * barb - gx * 3, hy + ny * barb - gy * 3},
                       {hx + gx * reach, hy + gy * reach},
                       {hx - nx * barb - gx * 3, hy - ny * barb - gy * 3}};
  return symbol([=](float px, float py) {
    float angle = std::atan2(cy - py, px - cx);
    float along = std::fmod(angle - tail + 4 * kPi, 2 * kPi);
    float ring = along <= span ? std::fabs(std::hypot(px - cx, py - cy) - radius) - halfWidth
                               : std::min(std::hypot(px - tx, py - ty), std::hypot(px - hx, py - hy)) - halfWidth;
    return std::min(ring, polygonDistance(px, py, tip) - 2);
  });
}

// Pause: two upright bars with softly rounded corners.
Canvas pauseBars() {
  return symbol([](float px, float py) {
    auto bar = [&](float left) {
      float qx = std::fabs(px - (left + 11)) - (11 - 5), qy = std::fabs(py - 64) - (36 - 5);
      return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - 5;
    };
    return std::min(bar(33), bar(73));
  });
}

// Resume: a play triangle, set a little right of centre so that it looks centred.
Canvas playTriangle() {
  static constexpr Point kOutline[] = {{45, 30}, {101, 64}, {45, 98}};
  return symbol([](float px, float py) { return polygonDistance(px, py, kOutline) - 6; });
}

// Home: a house, its roof wider than its walls, a door cut into the middle of the wall.
Canvas house() {
  static constexpr Point kOutline[] = {{64, 22}, {108, 60}, {94, 60}, {94, 104}, {74, 104}, {74, 80},
                                       {54, 80}, {54, 104}, {34, 104}, {34, 60}, {20, 60}};
  return symbol([](float px, float py) { return polygonDistance(px, py, kOutline) - 3; });
}

// Statistics: three softly rounded bars rising from left to right on one baseline, a bar chart.
Canvas barChart() {
  return symbol([](float px, float py) {
    auto bar = [&](float centre, float top) {  // pixel rows grow downward; every bar ends at 110
      const float halfWidth = 13, halfHeight = (110 - top) / 2, radius = 5;
      float qx = std::fabs(px - centre) - (halfWidth - radius), qy = std::fabs(py - (top + halfHeight)) - (halfHeight - radius);
      return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
    return std::min({bar(30, 66), bar(64, 42), bar(98, 18)});
  });
}

// The colour symbols, one per colour index 1..8, so that cells can be told apart without
// their colours: simple filled shapes with no two alike at a glance. Each is drawn a little
// off-white with a dark rim, so that it reads on the lightest and the darkest cell alike.
float circleDistance(float px, float py, float cx, float cy, float radius) {
  return std::hypot(px - cx, py - cy) - radius;
}

float colourSymbolDistance(int index, float px, float py) {
  static constexpr Point kTriangle[] = {{64, 22}, {108, 100}, {20, 100}};
  static constexpr Point kSquare[] = {{30, 30}, {98, 30}, {98, 98}, {30, 98}};
  static constexpr Point kDiamond[] = {{64, 16}, {110, 64}, {64, 112}, {18, 64}};
  static constexpr Point kHeartTip[] = {{22, 56}, {106, 56}, {64, 106}};
  switch (index) {
    case 1: return circleDistance(px, py, 64, 64, 38);
    case 2: return polygonDistance(px, py, kTriangle) - 4;
    case 3: return polygonDistance(px, py, kSquare) - 4;
    case 4: return polygonDistance(px, py, kDiamond) - 3;
    case 5:  // a cross of two bars corner to corner
      return std::min(segmentDistance(px, py, 30, 30, 98, 98), segmentDistance(px, py, 30, 98, 98, 30)) - 12;
    case 6: {  // a five-pointed star
      constexpr float kPi = 3.14159265f;
      Point star[10];
      for (int i = 0; i < 10; ++i) {
        float radius = i % 2 ? 20.0f : 48.0f, angle = -kPi / 2 + float(i) * kPi / 5;
        star[i] = {64 + radius * std::cos(angle), 68 + radius * std::sin(angle)};
      }
      return polygonDistance(px, py, star) - 2;
    }
    case 7: return std::fabs(circleDistance(px, py, 64, 64, 32)) - 10;  // a ring
    default:  // a heart: two lobes over a point
      return std::min({circleDistance(px, py, 44, 48, 22), circleDistance(px, py, 84, 48, 22),
                       polygonDistance(px, py, kHeartTip) - 2});
  }
}

// Every shape is drawn at one height: its face (rim aside) scaled about its own middle to stand
// kSymbolFaceHeight of the picture's 128 units high, or less where it would grow wider than
// kSymbolFaceWidth (the triangle), so that a circle reads as large as a diamond, and each as
// large as its picture allows: on the tray's and the next piece's small cells the game gives a
// symbol most of the cell, and its face must still stand 12 pixels high at 540 x 960.
constexpr float kSymbolFaceHeight = 108, kSymbolFaceWidth = 118;

struct ShapeFrame {
  float centreX, centreY, scale;  // the face's middle in the drawing's units, and its scaling
};

ShapeFrame frameOf(int index) {
  float minX = 128, minY = 128, maxX = 0, maxY = 0;
  for (float y = 0.25f; y < 128; y += 0.5f)
    for (float x = 0.25f; x < 128; x += 0.5f)
      if (colourSymbolDistance(index, x, y) <= 0) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  return {(minX + maxX) / 2, (minY + maxY) / 2,
          std::min(kSymbolFaceHeight / (maxY - minY), kSymbolFaceWidth / (maxX - minX))};
}

// Drawn at 64 x 64 from the 128-unit shapes above: on a board's cell a symbol covers half the
// cell, on the small ones a little more of fewer pixels, so the picture needs no more, and the
// download carries a quarter of the pixels.
Canvas colourSymbol(int index) {
  const int size = 64;
  const float unitsPerPixel = 128.0f / float(size);
  const ShapeFrame frame = frameOf(index);
  Canvas canvas(size);
  const Rgb face = hex(0xf4f6fb), rim = hex(0x141a2a);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float px = (float(x) + 0.5f) * unitsPerPixel, py = (float(y) + 0.5f) * unitsPerPixel;
      float d = frame.scale *
                colourSymbolDistance(index, frame.centreX + (px - 64) / frame.scale,
                                     frame.centreY + (py - 64) / frame.scale) /
                unitsPerPixel;
      // The face inside, a rim of 5 units around it, a soft edge outside the rim.
      float coverage = std::clamp(5.0f / unitsPerPixel + 0.5f - d, 0.0f, 1.0f) * 0.9f;
      if (coverage <= 0) continue;
      canvas.set(x, y, mix(rim, face, std::clamp(0.5f - d, 0.0f, 1.0f)), coverage);
    }
  return canvas;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sprites OUTDIR\n");
    return 2;
  }
  const std::string out = argv[1];
  bool ok = true;
  for (int i = 0; i < 8; ++i) ok &= cellTile(kPalette[i]).save(out + "/cell_" + std::to_string(i + 1) + ".png");
  ok &= slotTile().save(out + "/cell_empty.png");
  ok &= cellOutline().save(out + "/cell_outline.png");
  ok &= particleDot().save(out + "/particle.png");
  ok &= panel().save(out + "/panel.png");
  ok &= panelCorner().save(out + "/panel_corner.png");
  ok &= raisedPanel().save(out + "/raised_panel.png");
  ok &= speaker(true).save(out + "/sound_on.png");
  ok &= speaker(false).save(out + "/sound_off.png");
  ok &= arrow().save(out + "/arrow.png");
  ok &= turn().save(out + "/rotate.png");
  ok &= pauseBars().save(out + "/pause.png");
  ok &= playTriangle().save(out + "/resume.png");
  ok &= house().save(out + "/home.png");
  ok &= barChart().save(out + "/chart.png");
  for (int i = 1; i <= 8; ++i) ok &= colourSymbol(i).save(out + "/symbol_" + std::to_string(i) + ".png");
  if (!ok) {
    std::fprintf(stderr, "make_sprites: cannot write into %s\n", out.c_str());
    return 1;
  }
  return 0;
}
