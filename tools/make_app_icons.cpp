// Makes the web page's icons from the game's own cells: the eight colours round an empty board
// slot, three by three, on the board's dark blue. The phone's home screen shows them, and the
// browser's tab the smallest; the game itself never reads them (they stay out of its assets).
// Usage: make_app_icons OUTDIR. Deterministic: the same files every run.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "sprite_drawing.h"

#include <cstdio>
#include <string>

namespace {

using namespace sprites;

// Colour indices round the middle slot (0), row by row from the top: the palette's order
// clockwise from the top left, as a ring of cells.
constexpr int kRing[3][3] = {{1, 2, 3}, {8, 0, 4}, {7, 6, 5}};

// Lays `picture` over `canvas` with its top left at (left, top), blended by its alpha.
void layOver(Canvas& canvas, const Canvas& picture, int left, int top) {
  for (int y = 0; y < picture.size; ++y)
    for (int x = 0; x < picture.size; ++x) {
      const float* from = &picture.rgba[(size_t(y) * size_t(picture.size) + size_t(x)) * 4];
      float* to = &canvas.rgba[(size_t(top + y) * size_t(canvas.size) + size_t(left + x)) * 4];
      const float alpha = from[3] + to[3] * (1 - from[3]);
      if (alpha <= 0) continue;
      for (int c = 0; c < 3; ++c) to[c] = (from[c] * from[3] + to[c] * to[3] * (1 - from[3])) / alpha;
      to[3] = alpha;
    }
}

// An icon `size` pixels square, the cells `share` of its width. A home screen that cuts its own
// shape out of the icon (a maskable icon, iOS's) gets the dark blue to every edge; the others get
// a rounded square of it.
Canvas icon(int size, bool fullBleed, float share) {
  Canvas canvas(size);
  const float radius = fullBleed ? 0.0f : 0.2f * float(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = roundedSquareDistance(size, float(x) + 0.5f, float(y) + 0.5f, 0, radius);
      float coverage = fullBleed ? 1.0f : std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage > 0) canvas.set(x, y, kBoardBackground, coverage);
    }
  const int cell = int(float(size) * share / 3);
  const int left = (size - 3 * cell) / 2;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const int index = kRing[row][column];
      layOver(canvas, index == 0 ? slotTile(cell) : cellTile(kPalette[index - 1], cell),
              left + column * cell, left + row * cell);
    }
  return canvas;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_app_icons OUTDIR\n");
    return 2;
  }
  const std::string out = argv[1];
  bool ok = true;
  // A maskable icon keeps only a middle circle 80% of its width across, which the cells'
  // corners stay inside; iOS rounds the corners of a square, which leaves them more room.
  constexpr float kOwnShape = 0.74f, kMaskable = 0.54f, kRoundedByIos = 0.66f;
  ok &= icon(192, false, kOwnShape).save(out + "/icon-192.png");
  ok &= icon(512, false, kOwnShape).save(out + "/icon-512.png");
  ok &= icon(512, true, kMaskable).save(out + "/icon-maskable-512.png");
  ok &= icon(180, true, kRoundedByIos).save(out + "/apple-touch-icon.png");
  ok &= icon(32, false, kOwnShape).save(out + "/favicon.png");
  if (!ok) {
    std::fprintf(stderr, "make_app_icons: cannot write into %s\n", out.c_str());
    return 1;
  }
  return 0;
}
