// A settled cell: the board cell made for every mino that comes to rest on a board (a placed
// block piece, a landed brick piece) and for every cell the brick game's line feed brings in.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Makes a cell from the cell template at the world point `at`, without rotation, under the
// board group `board`; it bears the template's name ("block_pole", not a clone's) and is painted
// colour `colour` of `pool` (PaintCell). The caller enters it in the board.
engine::GameObject& MakeSettledCell(engine::Engine& engine, engine::GameObject* board, engine::Vec3 at,
                                    const std::vector<engine::Sprite>& pool, int colour);

}  // namespace game
