#include "engine/render/pixel_sized_copies.h"

#include <algorithm>

#include "engine/render/resample.h"

namespace engine {

namespace {

size_t texelsOf(const Image& image) { return size_t(image.width) * size_t(image.height); }

}  // namespace

void PixelSizedCopies::startFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto next = std::next(it);
    if (frame_ - it->second.lastAsked > kFramesKept) drop(it);
    it = next;
  }
}

std::optional<TextureId> PixelSizedCopies::copyOf(TextureId picture, int width, int height) {
  return this->picture({picture, textures_.version(picture), width, height, {}},
                       [&] { return resampled(textures_.image(picture), width, height); });
}

std::optional<TextureId> PixelSizedCopies::labelPicture(TextureId font, const LabelLook& look, int width,
                                                        int height, const std::function<Image()>& draw) {
  return picture({font, textures_.version(font), width, height, look}, draw);
}

std::optional<TextureId> PixelSizedCopies::picture(Key key, const std::function<Image()>& draw) {
  const size_t texels = size_t(key.width) * size_t(key.height);
  auto [it, added] = entries_.try_emplace(std::move(key), Entry{frame_, kWhiteTexture});
  Entry& entry = it->second;
  const bool askedLastFrame = !added && entry.lastAsked + 1 == frame_;
  entry.lastAsked = frame_;
  if (entry.copy != kWhiteTexture) return entry.copy;
  if (!askedLastFrame || !makeRoom(texels)) return std::nullopt;
  Image copy = draw();
  texels_ += texelsOf(copy);
  if (freeIds_.empty()) {
    entry.copy = textures_.add(std::move(copy), "a picture at its drawn size", Sampling::OneToOne);
  } else {
    entry.copy = freeIds_.back();
    freeIds_.pop_back();
    textures_.replace(entry.copy, std::move(copy));
  }
  return entry.copy;
}

void PixelSizedCopies::drop(std::map<Key, Entry>::iterator entry) {
  if (const TextureId copy = entry->second.copy; copy != kWhiteTexture) {
    texels_ -= texelsOf(textures_.image(copy));
    textures_.replace(copy, Image{});
    freeIds_.push_back(copy);
  }
  entries_.erase(entry);
}

// Drops the copies least lately drawn until `needed` more texels fit; never those drawn in this
// frame or the one before, so that a screen wanting more than fits keeps what it has instead of
// making its copies anew every frame.
bool PixelSizedCopies::makeRoom(size_t needed) {
  if (needed > kMostTexels) return false;
  while (texels_ + needed > kMostTexels) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->second.copy != kWhiteTexture && it->second.lastAsked + 1 < frame_ &&
          (oldest == entries_.end() || it->second.lastAsked < oldest->second.lastAsked))
        oldest = it;
    if (oldest == entries_.end()) return false;
    drop(oldest);
  }
  return true;
}

}  // namespace engine
