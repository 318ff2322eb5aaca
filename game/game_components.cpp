#include "game/game_components.h"

#include "engine/assets/field_codecs.h"
#include "game/modes/game_mode.h"
#include "game/sound/sound_controller.h"
#include "game/sound/timed_self_destroy.h"

namespace game {

void registerGameComponents(engine::ComponentRegistry& registry) {
  registry.add<GameMode>("GameMode", [](engine::FieldList<GameMode>& f) {
    f.field("GameMode_marker", &GameMode::GameMode_marker);
  });
  registry.add<SoundController>("SoundController", [](engine::FieldList<SoundController>& f) {
    f.field("Brick_soundMove", &SoundController::Brick_soundMove);
    f.field("Brick_soundRotate", &SoundController::Brick_soundRotate);
    f.field("Brick_SoundLand", &SoundController::Brick_SoundLand);
    f.field("Block_soundMove", &SoundController::Block_soundMove);
    f.field("Block_soundBadMove", &SoundController::Block_soundBadMove);
    f.field("SoundLineDelete", &SoundController::SoundLineDelete);
    f.field("SoundNewBestScore", &SoundController::SoundNewBestScore);
  });
  registry.add<ParticleDestroy>("ParticleDestroy");
  registry.add<SelfDestroy_2>("SelfDestroy_2");
}

}  // namespace game
