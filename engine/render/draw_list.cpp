#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

// The parts of `piece` that `cover` leaves showing: up to four rectangles (the rows above and
// below it, the columns beside it).
std::vector<Box> around(const Box& piece, const Box& cover) {
  std::vector<Box> parts;
  auto add = [&](Vec2 min, Vec2 max) {
    if (min.x < max.x && min.y < max.y) parts.push_back({min, max});
  };
  const float low = std::max(piece.min.y, cover.min.y), high = std::min(piece.max.y, cover.max.y);
  add(piece.min, {piece.max.x, low});
  add({piece.min.x, high}, piece.max);
  add({piece.min.x, low}, {cover.min.x, high});
  add({cover.max.x, low}, {piece.max.x, high});
  return parts;
}

double area(const Box& box) { return double(box.max.x - box.min.x) * double(box.max.y - box.min.y); }

Box intersection(const Box& a, const Box& b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

// What of a plain rectangle shows past the covers: each cover that hides a good share of a
// piece cuts it into the parts around it (a see-through shade over the whole screen under an
// opaque panel is drawn only around the panel).
void showingParts(const Box& piece, const std::vector<Box>& covers, std::vector<Box>& out, int cuts = 0) {
  constexpr double kWorthCutting = 0.25;  // of the piece's area: smaller cuts only add quads
  constexpr int kMostCuts = 3;            // deep enough for a panel in a panel
  if (std::any_of(covers.begin(), covers.end(), [&](const Box& c) { return c.contains(piece); })) return;
  if (cuts < kMostCuts)
    for (const Box& cover : covers) {
      const Box overlap = intersection(piece, cover);
      if (overlap.min.x < overlap.max.x && overlap.min.y < overlap.max.y &&
          area(overlap) >= kWorthCutting * area(piece)) {
        for (const Box& part : around(piece, overlap)) showingParts(part, covers, out, cuts + 1);
        return;
      }
    }
  out.push_back(piece);
}

}  // namespace

void DrawList::addQuad(TextureId texture, const Vec2 (&corners)[4], Vec2 uvMin, Vec2 uvMax,
                       Color color) {
  const size_t base = vertices.size(), firstIndex = indices.size();
  // Grown once a quad, then written in place: an idle frame builds its whole list anew.
  vertices.resize(base + 4);
  indices.resize(firstIndex + 6);
  // corners: bottom-left, bottom-right, top-right, top-left; v grows downward in the picture.
  Vertex* quad = &vertices[base];
  quad[0] = {corners[0], {uvMin.x, uvMax.y}, color};
  quad[1] = {corners[1], {uvMax.x, uvMax.y}, color};
  quad[2] = {corners[2], {uvMax.x, uvMin.y}, color};
  quad[3] = {corners[3], {uvMin.x, uvMin.y}, color};
  if (commands.empty() || commands.back().texture != texture)
    commands.push_back({texture, static_cast<uint32_t>(firstIndex), 0});
  int* index = &indices[firstIndex];
  for (int i : {0, 1, 2, 0, 2, 3}) *index++ = static_cast<int>(base) + i;
  commands.back().indexCount += 6;
}

void DrawList::dropHidden(Vec2 size) {
  DrawList spare;
  dropHidden(size, spare);
}

void DrawList::dropHidden(Vec2 size, DrawList& kept) {
  // Every quad is four vertices and six indices in a row (addQuad is the only way in).
  const size_t quadCount = vertices.size() / 4;
  std::vector<TextureId> textures(quadCount);
  for (const DrawCommand& command : commands)
    std::fill_n(textures.begin() + command.firstIndex / 6, command.indexCount / 6, command.texture);
  struct Shown {
    size_t quad;
    bool whole = true;       // else a plain rectangle cut to the parts that show
    std::vector<Box> parts;
  };
  std::vector<Shown> shown;  // front to back
  std::vector<Box> covers;   // the opaque rectangles drawn after the quad at hand
  bool changed = false;
  // From the front back: a quad is hidden by what is drawn after it.
  for (size_t q = quadCount; q-- > 0;) {
    const Vertex* quad = &vertices[q * 4];
    const Box box = bounds(quad);
    if (box.max.x <= 0 || box.max.y <= 0 || box.min.x >= size.x || box.min.y >= size.y) {
      changed = true;
      continue;
    }
    const Box seen = intersection(box, {{0, 0}, size});
    if (!(textures[q] == 0 && upright(quad, box))) {
      // A picture or a turned quad shows whole unless a cover hides all of it.
      if (std::any_of(covers.begin(), covers.end(), [&](const Box& c) { return c.contains(seen); })) changed = true;
      else shown.push_back({q, true, {}});
      continue;
    }
    Shown entry{q, false, {}};
    showingParts(seen, covers, entry.parts);
    entry.whole = entry.parts.size() == 1 && entry.parts[0].contains(seen);
    if (entry.parts.empty()) {
      changed = true;
      continue;
    }
    if (!entry.whole) changed = true;
    if (quad[0].color.a >= 1) {
      if (box.contains({{0, 0}, size})) {
        // Nothing behind it shows: the clear paints it for free.
        clearColor = quad[0].color;
        changed = true;
        break;
      }
      covers.push_back(box);
    }
    shown.push_back(std::move(entry));
  }
  if (!changed) return;
  kept.clear();
  kept.clearColor = clearColor;
  kept.vertices.reserve(vertices.size());
  kept.indices.reserve(indices.size());
  kept.commands.reserve(commands.size());
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    const Vertex* quad = &vertices[it->quad * 4];
    if (it->whole) {
      const Vec2 corners[4] = {quad[0].position, quad[1].position, quad[2].position, quad[3].position};
      kept.addQuad(textures[it->quad], corners, quad[3].uv, quad[1].uv, quad[0].color);
      continue;
    }
    for (const Box& part : it->parts) {
      const Vec2 corners[4] = {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}};
      kept.addQuad(0, corners, {0, 0}, {1, 1}, quad[0].color);
    }
  }
  std::swap(*this, kept);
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
