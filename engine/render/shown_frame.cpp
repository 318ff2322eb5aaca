/*
 * Remembers the last presented frame and tells whether another would look the same. same() tests
 * the cheap things first, then the lists, then the texture versions. shown() replaces the whole
 * record and must follow each presentation, or later answers compare with an older frame.
 */
#include "engine/render/shown_frame.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Compared bit for bit: a vertex that moved by the least float is another picture.
template <class T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
  // An empty vector's data() may be null, which memcmp must not be given.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool sameCommands(const std::vector<DrawCommand>& a, const std::vector<DrawCommand>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const DrawCommand& x, const DrawCommand& y) {
    return x.texture == y.texture && x.firstIndex == y.firstIndex && x.indexCount == y.indexCount;
  });
}

}  // namespace

bool ShownFrame::same(const DrawList& list, const TextureStore& textures, Vec2 size) const {
  if (!any_ || !(size == size_) || !(list.clearColor == list_.clearColor)) return false;
  if (!sameCommands(list.commands, list_.commands) || !sameBits(list.indices, list_.indices) ||
      !sameBits(list.vertices, list_.vertices))
    return false;
  // Equal commands mean equal counts, so versions_[i] exists; a texture changed under the same id
  // shows only here.
  for (size_t i = 0; i < list.commands.size(); ++i)
    if (textures.version(list.commands[i].texture) != versions_[i]) return false;
  return true;
}

void ShownFrame::shown(const DrawList& list, const TextureStore& textures, Vec2 size) {
  any_ = true;
  list_ = list;  // reuses what the last copy took
  size_ = size;
  versions_.clear();
  for (const DrawCommand& command : list.commands) versions_.push_back(textures.version(command.texture));
}

}  // namespace engine
