// What one frame draws: textured triangles in screen pixels, back to front.
//
// The engine builds the list from the shown sprites, text labels and particles (farthest z
// first); a backend only uploads textures and draws the triangles in order.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

struct Vertex {
  Vec2 position;  // screen pixels, origin at the bottom left
  Vec2 uv;        // 0..1 across the texture, v from the top row
  Color color;    // multiplies the texture
};

struct DrawCommand {
  TextureId texture = 0;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

struct DrawList {
  Color clearColor{0, 0, 0, 1};
  std::vector<Vertex> vertices;
  std::vector<int> indices;  // three per triangle, into vertices
  std::vector<DrawCommand> commands;

  void clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
  // Appends a quad (corners in order around it) with the texture's uv rectangle.
  void addQuad(TextureId texture, const Vec2 (&corners)[4], Vec2 uvMin, Vec2 uvMax, Color color);
  // Leaves out what cannot be seen on a screen of `size`: quads wholly off it, and quads that
  // lie wholly inside a later opaque rectangle (untextured, fully opaque, upright). A last
  // such rectangle over the whole screen becomes the clear colour itself.
  void dropHidden(Vec2 size);
  // The same, the list rebuilt in `spare`, which then holds the list as it was: a list rebuilt
  // every frame reuses the room the frame before took instead of growing anew.
  void dropHidden(Vec2 size, DrawList& spare);
};

// What a list asks of the renderer: its quads and the pixels they cover on a screen of `size`
// (the parts off the screen cost nothing and are not counted; overlaps count once per quad).
struct DrawStats {
  int quads = 0;
  double coveredPixels = 0;
};
DrawStats measure(const DrawList& list, Vec2 size);

}  // namespace engine
