/*
 * Grows a rectangle of identical texels outwards from the centre texel, then pulls it in by a
 * texel and returns it as uv with its colour, or nothing when it is too small.
 */
#include "engine/render/plain_centre.h"

#include <cstring>

namespace engine {

namespace {

constexpr int kChannels = 4;

}  // namespace

std::optional<PlainCentre> findPlainCentre(const Image& image) {
  if (image.format != PixelFormat::Rgba || image.width < 3 || image.height < 3) return std::nullopt;
  const int width = image.width, height = image.height;
  auto texel = [&](int x, int y) { return image.pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * kChannels; };
  const uint8_t* plain = texel(width / 2, height / 2);
  // All four bytes must match, alpha included; a difference of one level ends the growth on that
  // side.
  auto same = [&](int x, int y) { return std::memcmp(texel(x, y), plain, kChannels) == 0; };
  auto columnPlain = [&](int x, int top, int bottom) {
    for (int y = top; y <= bottom; ++y)
      if (!same(x, y)) return false;
    return true;
  };
  auto rowPlain = [&](int y, int left, int right) {
    for (int x = left; x <= right; ++x)
      if (!same(x, y)) return false;
    return true;
  };
  // Inclusive texel bounds, grown one step on every side that stays plain until none can.
  int left = width / 2, right = left, top = height / 2, bottom = top;
  // Each side is tested over the bounds as they stand, including what this round already added, so
  // the whole rectangle stays plain, corners too. A blocked side is tried again next round.
  for (bool grew = true; grew;) {
    grew = false;
    if (left > 0 && columnPlain(left - 1, top, bottom)) --left, grew = true;
    if (right < width - 1 && columnPlain(right + 1, top, bottom)) ++right, grew = true;
    if (top > 0 && rowPlain(top - 1, left, right)) --top, grew = true;
    if (bottom < height - 1 && rowPlain(bottom + 1, left, right)) ++bottom, grew = true;
  }
  // A texel in from the plain texels' edge on every side: the filter's reach.
  const int insetWidth = right - left - 1, insetHeight = bottom - top - 1;
  // Plain columns 2..7 of 10 leave 3..6, which is 4 texels; 4 * 3 >= 10 passes. A single plain
  // column gives -1 and is refused here.
  if (insetWidth * 3 < width || insetHeight * 3 < height) return std::nullopt;
  PlainCentre centre;
  centre.uvMin = {float(left + 1) / float(width), float(top + 1) / float(height)};
  // The far edge is exclusive: with right = 7 the inset ends after texel 6, at 7 / 10.
  centre.uvMax = {float(right) / float(width), float(bottom) / float(height)};
  centre.color = {float(plain[0]) / 255, float(plain[1]) / 255, float(plain[2]) / 255, float(plain[3]) / 255};
  return centre;
}

}  // namespace engine
