// The burst shown where a board cell is removed, in the cell's own colour.
#pragma once

#include <vector>

#include "engine/assets/object_tree.h"
#include "engine/core/math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Makes the effect template at `at` (no parent, no turn). When `cell` is there, the effect's
// start colour is ParticleColors at the cell's colour index; an index the list does not cover
// leaves the template's colour.
void SpawnRemovalEffect(engine::Engine& engine, engine::TemplateRef particleEffect, engine::Vec3 at,
                        const engine::GameObject* cell, const std::vector<engine::Color>& ParticleColors);

}  // namespace game
