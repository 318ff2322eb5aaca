#include "engine/render/image.h"

namespace engine {

void coverageToRgba(const uint8_t* coverage, size_t texels, uint8_t* rgba) {
  for (size_t i = 0; i < texels; ++i, rgba += 4) {
    rgba[0] = rgba[1] = rgba[2] = 255;
    rgba[3] = coverage[i];
  }
}

TextureStore::TextureStore() { add(Image{1, 1, {255, 255, 255, 255}}, "white"); }

TextureId TextureStore::add(Image image, std::string label, Sampling sampling) {
  entries_.push_back(Entry{std::move(image), std::move(label), 1, sampling, 1, {}});
  return static_cast<TextureId>(entries_.size() - 1);
}

namespace {

// Parts kept for a backend that has not looked for a while; one further behind uploads it all.
constexpr size_t kPartsKept = 64;

}  // namespace

Image& TextureStore::change(TextureId id) {
  Entry& entry = entries_[id];
  entry.wholeVersion = ++entry.version;
  entry.parts.clear();
  return entry.image;
}

Image& TextureStore::changePart(TextureId id, int x, int y, int width, int height) {
  Entry& entry = entries_[id];
  if (entry.parts.size() == kPartsKept) entry.parts.erase(entry.parts.begin());
  entry.parts.push_back({++entry.version, x, y, width, height});
  return entry.image;
}

std::optional<std::vector<TextureStore::Part>> TextureStore::partsChangedSince(TextureId id,
                                                                               uint32_t version) const {
  const Entry& entry = entries_[id];
  // Every change after `version` must still be listed: the first kept is the one just after it
  // or earlier.
  if (version < entry.wholeVersion || version > entry.version) return std::nullopt;
  if (version < entry.version && (entry.parts.empty() || entry.parts.front().version > version + 1))
    return std::nullopt;
  std::vector<Part> since;
  for (const Part& part : entry.parts)
    if (part.version > version) since.push_back(part);
  return since;
}

}  // namespace engine
