// Pictures in memory and the store of textures that backends draw from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// What one texel of an image holds, 8 bits a channel.
enum class PixelFormat : uint8_t {
  Rgba,      // straight (not premultiplied) red, green, blue and alpha
  Coverage,  // one channel: how much of the texel a shape covers; drawn as white with that
             // alpha, so the colour it is drawn with tints it (the font's atlas)
};

// A picture's texels, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height texels of `format`
  PixelFormat format = PixelFormat::Rgba;
};

// `texels` of coverage as RGBA, the way it is drawn: white, at the coverage as alpha.
void coverageToRgba(const uint8_t* coverage, size_t texels, uint8_t* rgba);

// How a backend samples a texture.
enum class Sampling : uint8_t {
  Smooth,    // filtered linearly: drawn at any size, turned or not
  OneToOne,  // the nearest texel: drawn a texel to a whole screen pixel, as a picture's copy at
             // the size it covers on screen is (see pixel_sized_copies.h)
};

using TextureId = uint32_t;
inline constexpr TextureId kWhiteTexture = 0;  // the built-in 1 x 1 white texture

// Every picture the engine may draw, by id. A backend uploads a texture the first time it
// sees its id, and again whenever its version changes (copies added to their shared picture).
class TextureStore {
 public:
  TextureStore();
  TextureId add(Image image, std::string label, Sampling sampling = Sampling::Smooth);
  // The picture of `id`, to change in place or replace (the copies' shared picture, packed
  // anew; an empty one lets a backend free what it uploaded): its version moves on, so a backend
  // uploads it again.
  Image& change(TextureId id);
  // The same for a change within one rectangle of texels (a copy added to the shared picture),
  // which a backend may upload alone; the picture keeps its size.
  struct Part {
    uint32_t version;  // the version the change made
    int x, y, width, height;
  };
  Image& changePart(TextureId id, int x, int y, int width, int height);
  // The parts changed since `version`, oldest first; none when the whole picture has to be
  // uploaded again (changed as a whole, or in parts too often since).
  std::optional<std::vector<Part>> partsChangedSince(TextureId id, uint32_t version) const;
  const Image& image(TextureId id) const { return entries_[id].image; }
  uint32_t version(TextureId id) const { return entries_[id].version; }
  const std::string& label(TextureId id) const { return entries_[id].label; }
  Sampling sampling(TextureId id) const { return entries_[id].sampling; }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Image image;
    std::string label;
    uint32_t version = 1;
    Sampling sampling = Sampling::Smooth;
    uint32_t wholeVersion = 1;  // the version of the last change to the whole picture
    std::vector<Part> parts;    // the parts changed since, the latest few
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
