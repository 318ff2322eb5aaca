#include "engine/render/draw_list.h"

namespace engine {

void DrawList::addQuad(TextureId texture, const Vec2 (&corners)[4], Vec2 uvMin, Vec2 uvMax,
                       Color color) {
  int base = static_cast<int>(vertices.size());
  // corners: bottom-left, bottom-right, top-right, top-left; v grows downward in the picture.
  vertices.push_back({corners[0], {uvMin.x, uvMax.y}, color});
  vertices.push_back({corners[1], {uvMax.x, uvMax.y}, color});
  vertices.push_back({corners[2], {uvMax.x, uvMin.y}, color});
  vertices.push_back({corners[3], {uvMin.x, uvMin.y}, color});
  if (commands.empty() || commands.back().texture != texture)
    commands.push_back({texture, static_cast<uint32_t>(indices.size()), 0});
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
  commands.back().indexCount += 6;
}

}  // namespace engine
