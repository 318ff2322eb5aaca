#include "engine/render/pixel_sized_copies.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render/plain_centre.h"
#include "engine/render/resample.h"

namespace engine {

namespace {

constexpr int kLeastSharedHeight = 256;
constexpr int kSharedRowsStep = 64;  // packed anew, the shared picture takes rows by this many

// The shared picture's height for copies taking `rows`.
int rowsFor(int rows) {
  return std::clamp((rows + kSharedRowsStep - 1) / kSharedRowsStep * kSharedRowsStep, kSharedRowsStep,
                    PixelSizedCopies::kMostSharedHeight);
}
constexpr size_t kChannels = 4;

}  // namespace

void PixelSizedCopies::startFrame(Vec2 screen) {
  ++frame_;
  screenPixels_ = double(screen.x) * double(screen.y);
  // As wide as the screen: a copy is of what it shows upright, so none is wider.
  const int width = std::clamp(int(std::bit_ceil(unsigned(std::ceil(screen.x)))), kSharedRowsStep, kSharedWidth);
  if (width != sharedWidth_) {
    sharedWidth_ = width;
    entries_.clear();
    shelves_.clear();
    rowsWanted_ = 0;
    if (shared_ != kWhiteTexture && textures_.image(shared_).width > 0) textures_.change(shared_) = Image{};
  }
  bool anyPlaced = false;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastAsked > kFramesKept) {
      rowsFreed_ = rowsFreed_ || it->second.place.has_value();
      it = entries_.erase(it);  // its texels stay until the shared picture is packed anew
    } else {
      anyPlaced = anyPlaced || it->second.place.has_value();
      ++it;
    }
  }
  if (!anyPlaced && shared_ != kWhiteTexture && textures_.image(shared_).width > 0) {
    textures_.change(shared_) = Image{};  // nothing drawn from it lately: the backend lets go
    shelves_.clear();
  }
  // Only here, before any copy of this frame is handed out, may copies move.
  if (rowsWanted_ > 0) repack();
}

std::optional<PixelSizedCopies::Copy> PixelSizedCopies::copyOf(TextureId picture, int width, int height) {
  return this->picture({picture, textures_.version(picture), width, height, {}},
                       [&] { return resampled(textures_.image(picture), width, height); });
}

std::optional<PixelSizedCopies::Copy> PixelSizedCopies::labelPicture(TextureId font, const LabelLook& look,
                                                                     int width, int height,
                                                                     const std::function<Image()>& draw) {
  return picture({font, textures_.version(font), width, height, look}, draw);
}

int PixelSizedCopies::sharedHeight() const {
  return shared_ == kWhiteTexture ? 0 : textures_.image(shared_).height;
}

std::optional<PixelSizedCopies::Copy> PixelSizedCopies::picture(Key key, const std::function<Image()>& draw) {
  auto [it, added] = entries_.try_emplace(std::move(key), Entry{frame_, std::nullopt, std::nullopt});
  const Key& at = it->first;
  Entry& entry = it->second;
  const bool askedLastFrame = !added && entry.lastAsked + 1 == frame_;
  entry.lastAsked = frame_;
  if (entry.place) return copyAt(entry);
  if (!askedLastFrame || at.width > sharedWidth_ || at.height > kMostSharedHeight) return std::nullopt;
  if (sharedHeight() == 0) {
    // The first copy: nothing is drawn from the shared picture yet, so it may be made now.
    const Image empty{sharedWidth_, kLeastSharedHeight,
                      std::vector<uint8_t>(size_t(sharedWidth_) * kLeastSharedHeight * kChannels, 0)};
    ++packings_;
    if (shared_ == kWhiteTexture) shared_ = textures_.add(empty, "pictures at their drawn size", Sampling::OneToOne);
    else textures_.change(shared_) = empty;
  }
  // Room comes only with a picture packed anew: one that found none waits for that, undrawn.
  if (entry.packingWithoutRoom == packings_) {
    rowsWanted_ += entry.height;
    return std::nullopt;
  }
  Image copy = draw();
  entry.plainCentre = findPlainCentre(copy);
  entry.cuts = {{0, 0, 0, 0, 0, copy.width}, {0, 0, 0, 0, 0, copy.height}};
  if (entry.plainCentre) {
    entry.cuts = cutsOf(*entry.plainCentre, copy.width, copy.height);
    if (double(copy.width) * double(copy.height) * 3 > screenPixels_) {
      NarrowedPicture narrow = narrowed(copy, *entry.plainCentre);
      copy = std::move(narrow.image);
      entry.cuts = narrow.cuts;
      entry.plainCentre = narrow.plain;
      entry.narrowed = true;
    }
  }
  entry.width = copy.width;
  entry.height = copy.height;
  entry.place = findRoom(copy.width, copy.height, sharedHeight());
  if (!entry.place) {
    rowsWanted_ += copy.height;
    entry.packingWithoutRoom = packings_;
    return std::nullopt;
  }
  Image& shared = textures_.changePart(shared_, entry.place->x, entry.place->y, copy.width, copy.height);
  for (int row = 0; row < copy.height; ++row) {
    uint8_t* to = &shared.pixels[(size_t(entry.place->y + row) * size_t(sharedWidth_) + size_t(entry.place->x)) * kChannels];
    const uint8_t* from = &copy.pixels[size_t(row) * size_t(copy.width) * (copy.format == PixelFormat::Rgba ? kChannels : 1)];
    if (copy.format == PixelFormat::Rgba) std::memcpy(to, from, size_t(copy.width) * kChannels);
    else coverageToRgba(from, size_t(copy.width), to);
  }
  return copyAt(entry);
}

// The lowest row the copy fits in, or a new row below the others when that one is more than
// twice as high as the copy (or none fits) and there are rows enough.
std::optional<PixelSizedCopies::Place> PixelSizedCopies::findRoom(int width, int height, int rowsThereAre) {
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_)
    if (shelf.height >= height && shelf.usedWidth + width <= sharedWidth_ && (!best || shelf.height < best->height))
      best = &shelf;
  const int bottom = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  if ((!best || best->height > 2 * height) && bottom + height <= rowsThereAre) {
    shelves_.push_back({bottom, height, 0});
    best = &shelves_.back();
  }
  if (!best) return std::nullopt;
  const Place place{best->usedWidth, best->y};
  best->usedWidth += width;
  return place;
}

// The copies drawn in the frame just ended, packed anew (highest first) into a shared picture
// with rows enough for them and for those that found no room; the rest are dropped.
void PixelSizedCopies::repack() {
  const int wanted = std::exchange(rowsWanted_, 0);
  // At its most rows and holding only what was just drawn, packing anew would make no room: a
  // screen wanting more copies than fit keeps those it has, and draws the rest as pictures.
  if (sharedHeight() == kMostSharedHeight && !rowsFreed_ &&
      std::all_of(entries_.begin(), entries_.end(),
                  [&](const auto& entry) { return !entry.second.place || drawnInTheLastFrame(entry.second); }))
    return;
  rowsFreed_ = false;
  ++packings_;
  std::vector<std::map<Key, Entry>::iterator> kept;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.place || drawnInTheLastFrame(it->second)) {
      if (it->second.place) kept.push_back(it);
      ++it;
    } else {
      it = entries_.erase(it);
    }
  }
  std::stable_sort(kept.begin(), kept.end(), [](auto a, auto b) { return a->second.height > b->second.height; });
  shelves_.clear();
  std::vector<std::pair<std::map<Key, Entry>::iterator, Place>> moves;
  int bottom = 0;
  for (auto it : kept) {
    if (std::optional<Place> place = findRoom(it->second.width, it->second.height, kMostSharedHeight)) {
      moves.emplace_back(it, *place);
      bottom = std::max(bottom, place->y + it->second.height);
    } else {
      entries_.erase(it);
    }
  }
  const int height = rowsFor(bottom + wanted);
  Image packed{sharedWidth_, height, std::vector<uint8_t>(size_t(sharedWidth_) * size_t(height) * kChannels, 0)};
  Image& shared = textures_.change(shared_);
  for (auto& [it, place] : moves) {
    for (int row = 0; row < it->second.height; ++row)
      std::memcpy(&packed.pixels[(size_t(place.y + row) * size_t(sharedWidth_) + size_t(place.x)) * kChannels],
                  &shared.pixels[(size_t(it->second.place->y + row) * size_t(sharedWidth_) + size_t(it->second.place->x)) * kChannels],
                  size_t(it->second.width) * kChannels);
    it->second.place = place;
  }
  shared = std::move(packed);
}

PixelSizedCopies::Copy PixelSizedCopies::copyAt(const Entry& entry) const {
  const Image& shared = textures_.image(shared_);
  const float width = float(shared.width), height = float(shared.height);
  const Place& at = *entry.place;
  Copy copy{shared_,
            {float(at.x) / width, float(at.y) / height},
            {float(at.x + entry.width) / width, float(at.y + entry.height) / height},
            entry.plainCentre};
  for (size_t i = 0; i < 6; ++i) {
    copy.cutsU[i] = float(at.x + entry.cuts.columns[i]) / width;
    copy.cutsV[i] = float(at.y + entry.cuts.rows[i]) / height;
  }
  copy.narrowed = entry.narrowed;
  return copy;
}

}  // namespace engine
