/*
 * Resizes in two passes, first along the rows and then down the columns, so the cost per texel is
 * the sum of the two axes' taps, not their product. tapsAlong() works out the weights for each
 * axis, and resampled() applies them to alpha-weighted floats, rounding to bytes and dividing the
 * alpha out only at the end.
 */
#include "engine/render/resample.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kChannels = 4;

// The source texels one destination texel blends along an axis, and their weights (summing to 1).
struct Taps {
  int first = 0;
  // weights[k] belongs to source texel first + k.
  std::vector<float> weights;
};

std::vector<Taps> tapsAlong(int from, int to) {
  std::vector<Taps> all(static_cast<size_t>(to));
  const double scale = double(from) / double(to);
  for (int i = 0; i < to; ++i) {
    Taps& taps = all[size_t(i)];
    // From 3 texels to 2 the scale is 1.5: texel 0 spans [0, 1.5) and weighs texels 0 and 1 by 2/3
    // and 1/3.
    if (to < from) {
      // Shrinking: the span [low, high) of source texels this texel covers, each by its overlap.
      const double low = i * scale, high = (i + 1) * scale;
      taps.first = int(std::floor(low));
      // `high` is exclusive, so a span ending at exactly 3 stops at texel 2; the min keeps a
      // rounding error from reaching past the last texel.
      const int last = std::min(from - 1, int(std::ceil(high)) - 1);
      for (int t = taps.first; t <= last; ++t)
        taps.weights.push_back(float((std::min(high, t + 1.0) - std::max(low, double(t))) / scale));
    } else {
      // Growing: between the two source texels nearest this texel's centre, clamped at the edges.
      const double centre = std::clamp((i + 0.5) * scale - 0.5, 0.0, double(from - 1));
      taps.first = int(std::floor(centre));
      const float toNext = float(centre - taps.first);
      taps.weights.push_back(1 - toNext);
      // At the last source texel the clamp has made toNext 0, so leaving out the neighbour keeps
      // the sum at 1.
      if (taps.first + 1 < from) taps.weights.push_back(toNext);
    }
  }
  return all;
}

}  // namespace

Image resampled(const Image& picture, int width, int height) {
  const int fromWidth = picture.width, fromHeight = picture.height;
  // Premultiplied by alpha, across first: fromHeight rows of `width` texels.
  std::vector<float> across(size_t(width) * size_t(fromHeight) * kChannels, 0.0f);
  const std::vector<Taps> columns = tapsAlong(fromWidth, width);
  for (int y = 0; y < fromHeight; ++y) {
    const uint8_t* row = picture.pixels.data() + size_t(y) * size_t(fromWidth) * kChannels;
    float* out = across.data() + size_t(y) * size_t(width) * kChannels;
    for (int x = 0; x < width; ++x, out += kChannels)
      for (size_t k = 0; k < columns[size_t(x)].weights.size(); ++k) {
        const uint8_t* texel = row + size_t(columns[size_t(x)].first + int(k)) * kChannels;
        const float weight = columns[size_t(x)].weights[k] * float(texel[3]) / 255.0f;
        for (int c = 0; c < 3; ++c) out[c] += weight * float(texel[c]);
        // Alpha takes the bare weight; the colours above take it times alpha.
        out[3] += columns[size_t(x)].weights[k] * float(texel[3]);
      }
  }
  Image result{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * kChannels)};
  const std::vector<Taps> rows = tapsAlong(fromHeight, height);
  std::vector<float> sum(size_t(width) * kChannels);
  for (int y = 0; y < height; ++y) {
    std::fill(sum.begin(), sum.end(), 0.0f);
    for (size_t k = 0; k < rows[size_t(y)].weights.size(); ++k) {
      const float weight = rows[size_t(y)].weights[k];
      const float* in = across.data() + size_t(rows[size_t(y)].first + int(k)) * size_t(width) * kChannels;
      for (size_t i = 0; i < sum.size(); ++i) sum[i] += weight * in[i];
    }
    uint8_t* out = result.pixels.data() + size_t(y) * size_t(width) * kChannels;
    for (int x = 0; x < width; ++x) {
      const float* texel = sum.data() + size_t(x) * kChannels;
      const float alpha = texel[3];
      auto byte = [](float value) { return uint8_t(std::clamp(std::lround(value), 0l, 255l)); };
      // Undoes the alpha weighting: red 200 opaque and a clear texel, half each, sum to 100 at
      // alpha 127.5, and 100 * 255 / 127.5 gives 200 again. Fully clear texels become black,
      // avoiding a division by zero.
      for (int c = 0; c < 3; ++c) out[x * kChannels + c] = alpha > 0 ? byte(texel[c] * 255.0f / alpha) : 0;
      out[x * kChannels + 3] = byte(alpha);
    }
  }
  return result;
}

}  // namespace engine
