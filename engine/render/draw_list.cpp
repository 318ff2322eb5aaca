#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Box {
  Vec2 min, max;
  bool contains(const Box& other) const {
    return min.x <= other.min.x && min.y <= other.min.y && other.max.x <= max.x && other.max.y <= max.y;
  }
};

Box bounds(const Vertex* quad) {
  Box box{quad[0].position, quad[0].position};
  for (int i = 1; i < 4; ++i) {
    box.min = {std::min(box.min.x, quad[i].position.x), std::min(box.min.y, quad[i].position.y)};
    box.max = {std::max(box.max.x, quad[i].position.x), std::max(box.max.y, quad[i].position.y)};
  }
  return box;
}

// An upright rectangle: every corner on a corner of its bounding box, opposite corners apart
// (a quarter turn or a mirror keeps a sprite upright; a quad squashed flat covers nothing).
bool upright(const Vertex* quad, const Box& box) {
  constexpr float kSlack = 1e-3f;  // pixels
  auto near = [](float a, float b) { return std::fabs(a - b) <= kSlack; };
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = quad[i].position;
    if (!(near(p.x, box.min.x) || near(p.x, box.max.x)) || !(near(p.y, box.min.y) || near(p.y, box.max.y)))
      return false;
  }
  const Vec2 a = quad[0].position, c = quad[2].position;
  return !near(a.x, c.x) && !near(a.y, c.y);
}

// The area of a convex quad once clipped to the screen, edge by edge.
double areaOnScreen(const Vertex* quad, Vec2 size) {
  std::vector<Vec2> polygon, clipped;
  for (int i = 0; i < 4; ++i) polygon.push_back(quad[i].position);
  // Each screen edge as "inside when a * p.x + b * p.y <= c".
  const float edges[4][3] = {{-1, 0, 0}, {1, 0, size.x}, {0, -1, 0}, {0, 1, size.y}};
  for (const auto& [a, b, c] : edges) {
    clipped.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
      Vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
      float dp = a * p.x + b * p.y - c, dq = a * q.x + b * q.y - c;
      if (dp <= 0) clipped.push_back(p);
      if ((dp < 0) != (dq < 0) && dp != dq) clipped.push_back(p + (q - p) * (dp / (dp - dq)));
    }
    polygon.swap(clipped);
  }
  double twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    Vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    twice += double(p.x) * q.y - double(q.x) * p.y;
  }
  return std::abs(twice) * 0.5;
}

}  // namespace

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

void DrawList::dropHidden(Vec2 size) {
  // Every quad is four vertices and six indices in a row (addQuad is the only way in).
  const size_t quadCount = vertices.size() / 4;
  std::vector<TextureId> textures(quadCount);
  for (const DrawCommand& command : commands)
    std::fill_n(textures.begin() + command.firstIndex / 6, command.indexCount / 6, command.texture);
  std::vector<Box> covers;  // the opaque rectangles drawn after the quad at hand
  std::vector<bool> shown(quadCount, false);
  size_t shownCount = 0;
  // From the front back: a quad is hidden by what is drawn after it.
  for (size_t q = quadCount; q-- > 0;) {
    const Vertex* quad = &vertices[q * 4];
    const Box box = bounds(quad);
    if (box.max.x <= 0 || box.max.y <= 0 || box.min.x >= size.x || box.min.y >= size.y) continue;
    const Box seen{{std::max(box.min.x, 0.0f), std::max(box.min.y, 0.0f)},
                   {std::min(box.max.x, size.x), std::min(box.max.y, size.y)}};
    if (std::any_of(covers.begin(), covers.end(), [&](const Box& c) { return c.contains(seen); })) continue;
    const bool opaque = textures[q] == 0 &&
                        std::all_of(quad, quad + 4, [](const Vertex& v) { return v.color.a >= 1; });
    if (opaque && upright(quad, box)) {
      if (box.contains({{0, 0}, size})) {
        // Nothing behind it shows: the clear paints it for free.
        clearColor = quad[0].color;
        break;
      }
      covers.push_back(box);
    }
    shown[q] = true;
    ++shownCount;
  }
  if (shownCount == quadCount) return;
  DrawList kept;
  kept.clearColor = clearColor;
  for (size_t q = 0; q < quadCount; ++q) {
    if (!shown[q]) continue;
    const Vertex* quad = &vertices[q * 4];
    const Vec2 corners[4] = {quad[0].position, quad[1].position, quad[2].position, quad[3].position};
    kept.addQuad(textures[q], corners, quad[3].uv, quad[1].uv, quad[0].color);
  }
  *this = std::move(kept);
}

DrawStats measure(const DrawList& list, Vec2 size) {
  DrawStats stats;
  for (size_t first = 0; first + 4 <= list.vertices.size(); first += 4) {
    ++stats.quads;
    stats.coveredPixels += areaOnScreen(&list.vertices[first], size);
  }
  return stats;
}

}  // namespace engine
