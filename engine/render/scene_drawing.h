// Builds a frame's draw list from the shown sprites, text labels and particles of a world,
// as the camera sees them: back to front by world z (larger z is farther), then by `order`,
// then by creation. Sprites drawn upright at a steady size are drawn from their pictures'
// copies at that size when `copies` is given.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

class World;
class Camera;
class Font;
class PixelSizedCopies;

void drawScene(const World& world, const Camera& camera, const TextureStore& textures,
               PixelSizedCopies* copies, const Font* font, DrawList& out);

}  // namespace engine
