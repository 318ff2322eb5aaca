/*
 * Gathers the registration of the game's component types behind one call. Five types are added
 * directly, and the rest come from one function for each feature, all filling the same registry. A
 * type whose feature has such a function belongs there, and a new feature needs both its include
 * and its call here.
 */
#include "game/game_components.h"

#include "engine/assets/field_codecs.h"
#include "game/access/access_components.h"
#include "game/block/block_components.h"
#include "game/daily/daily_components.h"
#include "game/game_over/game_over_components.h"
#include "game/menus/menu_components.h"
#include "game/ads/ad_controller.h"
#include "game/modes/game_mode.h"
#include "game/brick/brick_components.h"
#include "game/layout/layout_components.h"
#include "game/leave/leave_components.h"
#include "game/pause/pause_components.h"
#include "game/settings/settings_components.h"
#include "game/sound/sound_controller.h"
#include "game/hints/hints_components.h"
#include "game/keyboard/keyboard_components.h"
#include "game/hud/timed_self_destroy.h"
#include "game/statistics/statistics_components.h"

namespace game {

void registerGameComponents(engine::ComponentRegistry& registry) {
  registry.add<GameMode>("GameMode", [](engine::FieldList<GameMode>& f) {
    // Listed with field, where DailyScreen lists its own with required.
    f.field("GameMode_marker", &GameMode::GameMode_marker);
  });
  registry.add<SoundController>("SoundController", [](engine::FieldList<SoundController>& f) {
    // The names repeat their members' spelling, capitals included: Brick_SoundLand stands beside
    // Brick_soundMove, so a name written by habit may not match.
    f.field("Brick_soundMove", &SoundController::Brick_soundMove);
    f.field("Brick_soundRotate", &SoundController::Brick_soundRotate);
    f.field("Brick_SoundLand", &SoundController::Brick_SoundLand);
    f.field("Block_soundMove", &SoundController::Block_soundMove);
    f.field("Block_soundBadMove", &SoundController::Block_soundBadMove);
    f.field("SoundLineDelete", &SoundController::SoundLineDelete);
    f.field("SoundNewBestScore", &SoundController::SoundNewBestScore);
  });
  // These three are added by name alone, with no list of fields; giving one a field to be filled
  // means adding a list like those above.
  registry.add<ParticleDestroy>("ParticleDestroy");
  registry.add<SelfDestroy_2>("SelfDestroy_2");
  registry.add<AdController>("AdController");

  registerBlockComponents(registry);
  registerBrickComponents(registry);
  // Declared in the menus' header, although its name speaks of the main menu only.
  registerMainMenuComponents(registry);
  registerGameOverComponents(registry);
  registerLayoutComponents(registry);
  registerLeaveComponents(registry);
  registerPauseComponents(registry);
  registerSettingsComponents(registry);
  registerStatisticsComponents(registry);
  registerDailyComponents(registry);
  registerHintsComponents(registry);
  registerKeyboardComponents(registry);
  registerAccessComponents(registry);
}

}  // namespace game
