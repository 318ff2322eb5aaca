// What the screen shows: the last frame presented, so that a frame that would draw exactly the
// same picture again is not drawn at all. An idle menu or a board waiting for the player then
// costs the machine nothing between its changes.
//
// The picture a frame draws is wholly given by its draw list, the screen's size and the
// textures the list samples at their versions; a frame whose list, size and versions all
// equal the shown one's would put the same pixels on the screen again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace engine {

class ShownFrame {
 public:
  // Whether drawing `list` on a screen of `size` would show what the screen shows now; never
  // before the first frame was shown.
  bool same(const DrawList& list, const TextureStore& textures, Vec2 size) const;
  // `list` has been presented on a screen of `size`, with `textures` as they are now.
  void shown(const DrawList& list, const TextureStore& textures, Vec2 size);

 private:
  bool any_ = false;
  DrawList list_;
  Vec2 size_;
  std::vector<uint32_t> versions_;  // of each command's texture, in the commands' order
};

}  // namespace engine
