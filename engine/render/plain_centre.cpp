/*
 * Finds the evenly coloured cross around a picture's centre texel, turns it into texel cuts, and
 * squeezes its repeated columns and rows down to one. findPlainCentre() yields bounds in uv,
 * cutsOf() turns them back into whole texels, and narrowed() starts from those cuts, so it must
 * get the same picture the bounds were found in. The functions share no state and leave their
 * input unchanged.
 */
#include "engine/render/plain_centre.h"

#include <cmath>
#include <cstring>
#include <cstdio>

namespace engine {

namespace {

constexpr int kChannels = 4;

}  // namespace

std::optional<PlainCentre> findPlainCentre(const Image& image) {
  // Below three texels a side, nothing would be left after taking one off each edge.
  if (image.format != PixelFormat::Rgba || image.width < 3 || image.height < 3) return std::nullopt;
  const int width = image.width, height = image.height;
  auto texel = [&](int x, int y) { return image.pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * kChannels; };
  const int centreX = width / 2, centreY = height / 2;
  const uint8_t* plain = texel(centreX, centreY);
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
  // Inclusive texel bounds. The centre row's plain run, and the rows plain all along it...
  int left = centreX, right = centreX;
  while (left > 0 && same(left - 1, centreY)) --left;
  while (right < width - 1 && same(right + 1, centreY)) ++right;
  // The row run is settled first, because a row joins only if it is plain along that whole run.
  // One differing texel ends the growth.
  int top = centreY, bottom = centreY;
  while (top > 0 && rowPlain(top - 1, left, right)) --top;
  while (bottom < height - 1 && rowPlain(bottom + 1, left, right)) ++bottom;
  // ...the centre column's plain run, and the columns plain all along it.
  int upTop = centreY, upBottom = centreY;
  while (upTop > 0 && same(centreX, upTop - 1)) --upTop;
  while (upBottom < height - 1 && same(centreX, upBottom + 1)) ++upBottom;
  int middleLeft = centreX, middleRight = centreX;
  while (middleLeft > 0 && columnPlain(middleLeft - 1, upTop, upBottom)) --middleLeft;
  while (middleRight < width - 1 && columnPlain(middleRight + 1, upTop, upBottom)) ++middleRight;
  // A texel in from the plain texels' edge on every side: the filter's reach.
  const int insetWidth = middleRight - middleLeft - 1, insetHeight = bottom - top - 1;
  // The inset is the plain count less two. In a picture 90 wide with columns 20 to 69 plain, it is
  // 48, and 48 * 3 is at least 90, so the width passes.
  if (insetWidth * 3 < width || insetHeight * 3 < height) return std::nullopt;
  const float w = float(width), h = float(height);
  PlainCentre centre;
  centre.uvMin = {float(middleLeft + 1) / w, float(top + 1) / h};
  // The far bound is the left edge of the last plain texel, which leaves that texel outside.
  // Columns 20 to 69 give 21/90 to 69/90.
  centre.uvMax = {float(middleRight) / w, float(bottom) / h};
  centre.color = {float(plain[0]) / 255, float(plain[1]) / 255, float(plain[2]) / 255, float(plain[3]) / 255};
  centre.acrossMin = float(left + 1) / w;
  centre.acrossMax = float(right) / w;
  centre.upMin = float(upTop + 1) / h;
  centre.upMax = float(upBottom) / h;
  return centre;
}

PlainCuts cutsOf(const PlainCentre& plain, int width, int height) {
  // The bounds were whole texels divided by the size, so rounding restores them even when the
  // float product lands slightly below; truncating could lose a texel.
  auto at = [](float uv, int size) { return int(std::lround(uv * float(size))); };
  return {{0, at(plain.acrossMin, width), at(plain.uvMin.x, width), at(plain.uvMax.x, width), at(plain.acrossMax, width),
           width},
          {0, at(plain.upMin, height), at(plain.uvMin.y, height), at(plain.uvMax.y, height), at(plain.upMax, height),
           height}};
}

NarrowedPicture narrowed(const Image& picture, const PlainCentre& plain) {
  const int width = picture.width, height = picture.height;
  auto texel = [&](int x, int y) { return picture.pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * kChannels; };
  auto sameColumns = [&](int a, int b) {
    for (int y = 0; y < height; ++y)
      if (std::memcmp(texel(a, y), texel(b, y), kChannels) != 0) return false;
    return true;
  };
  // A row's texels lie side by side, so one comparison covers it; a column has to be stepped
  // through.
  auto sameRows = [&](int a, int b) { return std::memcmp(texel(0, a), texel(0, b), size_t(width) * kChannels) == 0; };
  // The run of whole columns (rows) equal to the middle one, within the middle: the cuts move
  // in to it (what they leave out of the middle is drawn from the picture, to the same pixels),
  // and all but its first go.
  auto narrowTo = [](std::array<int, 6>& cuts, const auto& same) {
    // The third and fourth cuts bound the middle, the fourth exclusive. Cuts 21 and 69 start the
    // search at column 45; if all match, it runs from 21 to 68 and 47 columns can go.
    const int middle = (cuts[2] + cuts[3]) / 2;
    int low = middle, high = middle;
    while (low > cuts[2] && same(low - 1, middle)) --low;
    while (high < cuts[3] - 1 && same(high + 1, middle)) ++high;
    cuts[2] = low;
    cuts[3] = high + 1;
    return high - low;
  };
  NarrowedPicture result{{}, cutsOf(plain, width, height), plain};
  std::array<int, 6>& columns = result.cuts.columns;
  std::array<int, 6>& rows = result.cuts.rows;
  // Both runs are compared over the picture's full height or width, rims included, so removing
  // them loses no differing texel.
  const int columnsGone = narrowTo(columns, sameColumns), rowsGone = narrowTo(rows, sameRows);
  // Taken before the cuts shift: the plain bounds stay in the full picture's uv, which places the
  // pieces on screen, while the cuts will index the narrowed texels.
  result.plain.uvMin = {float(columns[2]) / float(width), float(rows[2]) / float(height)};
  result.plain.uvMax = {float(columns[3]) / float(width), float(rows[3]) / float(height)};
  // Cuts up to the middle's start lie before the removed texels and keep their values. The
  // middle's end moves from 69 to 22, one past its start at 21.
  for (size_t i = 3; i < 6; ++i) {
    columns[i] -= columnsGone;
    rows[i] -= rowsGone;
  }
  result.image = {width - columnsGone, height - rowsGone, {}, picture.format};
  result.image.pixels.reserve(size_t(result.image.width) * size_t(result.image.height) * kChannels);
  for (int y = 0; y < height; ++y) {
    // The run's first row stays and the repeats after it are skipped.
    if (y > rows[2] && y <= rows[2] + rowsGone) continue;
    const uint8_t* row = texel(0, y);
    result.image.pixels.insert(result.image.pixels.end(), row, row + size_t(columns[2] + 1) * kChannels);
    // Resumes past the removed columns. With 90 columns, a start of 21 and 47 gone, columns 0 to
    // 21 are followed by 69 to 89, giving the 43 the image was sized for.
    const uint8_t* rest = texel(columns[2] + 1 + columnsGone, y);
    result.image.pixels.insert(result.image.pixels.end(), rest, rest + size_t(width - columns[2] - 1 - columnsGone) * kChannels);
  }
  return result;
}

}  // namespace engine
