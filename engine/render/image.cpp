#include "engine/render/image.h"

#include "engine/render/plain_centre.h"

namespace engine {

TextureStore::TextureStore() { add(Image{1, 1, {255, 255, 255, 255}}, "white"); }

TextureId TextureStore::add(Image image, std::string label, Sampling sampling) {
  std::optional<PlainCentre> plain = findPlainCentre(image);
  entries_.push_back(Entry{std::move(image), std::move(label), 1, plain, sampling});
  return static_cast<TextureId>(entries_.size() - 1);
}

void TextureStore::replace(TextureId id, Image image) {
  entries_[id].plainCentre = findPlainCentre(image);
  entries_[id].image = std::move(image);
  ++entries_[id].version;
}

Image& TextureStore::change(TextureId id) {
  entries_[id].plainCentre.reset();
  ++entries_[id].version;
  return entries_[id].image;
}

}  // namespace engine
