/*
 * Instantiates the burst template at a point and tints its particle emitter by the removed cell's
 * colour index.
 */
#include "game/pieces/removal_effect.h"

#include "engine/engine.h"
#include "engine/render/particle_emitter.h"
#include "game/board/brick_inv_mino.h"

namespace game {

void SpawnRemovalEffect(engine::Engine& engine, engine::TemplateRef particleEffect, engine::Vec3 at,
                        const engine::GameObject* cell, const std::vector<engine::Color>& ParticleColors) {
  engine::GameObject& effect = engine.instantiate(particleEffect, nullptr, at, 0.0f);
  auto* emitter = effect.getComponentInChildren<engine::ParticleEmitter>();
  const auto* mino = cell ? cell->getComponent<BrickInvMino>() : nullptr;
  // The sign is tested before the cast, since a negative index would become a huge size_t. An
  // effect without an emitter, or a cell without a BrickInvMino, keeps the template's colour.
  if (emitter && mino && mino->minoIndex >= 0 && size_t(mino->minoIndex) < ParticleColors.size())
    emitter->startColor = ParticleColors[static_cast<size_t>(mino->minoIndex)];
}

}  // namespace game
