#include "game/game_components.h"

#include "engine/assets/field_codecs.h"
#include "game/block/block_in_game.h"
#include "game/block/block_tetromino.h"
#include "game/menus/menu_components.h"
#include "game/ads/ad_controller.h"
#include "game/modes/game_mode.h"
#include "game/pieces/mino_colouring.h"
#include "game/preview/block_landing_preview.h"
#include "game/brick/brick_components.h"
#include "game/layout/layout_components.h"
#include "game/leave/leave_components.h"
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
  registry.add<BlockTetromino>("BlockTetromino");
  registry.add<BlockLandingPreview>("BlockLandingPreview", [](engine::FieldList<BlockLandingPreview>& f) {
    f.field("highlight", &BlockLandingPreview::highlight);
  });
  registry.add<AdController>("AdController");

  registerBrickComponents(registry);
  registerMainMenuComponents(registry);
  registerGameOverComponents(registry);
  registerLayoutComponents(registry);
  registerLeaveComponents(registry);
  registry.add<BlockInGame>("BlockInGame", [](engine::FieldList<BlockInGame>& f) {
    f.field("scoreHud", &BlockInGame::scoreHud);
    f.field("hiScoreHud", &BlockInGame::hiScoreHud);
    f.field("tetromino_Spawn_gr", &BlockInGame::tetromino_Spawn_gr);
    f.field("tetromino_Pole_gr", &BlockInGame::tetromino_Pole_gr);
    f.field("b_soundOn", &BlockInGame::b_soundOn);
    f.field("b_soundOff", &BlockInGame::b_soundOff);
    f.field("particleEffect", &BlockInGame::particleEffect);
    f.field("minoSpritePool", &BlockInGame::minoSpritePool);
    f.field("ParticleColors", &BlockInGame::ParticleColors);
    f.field("pozdr_NewBestScore", &BlockInGame::pozdr_NewBestScore);
    f.field("particle_pozdr", &BlockInGame::particle_pozdr);
    f.field("zaglushka_For_UI", &BlockInGame::zaglushka_For_UI);
    f.field("gameover_blackFade", &BlockInGame::gameover_blackFade);
    f.field("mainCamera", &BlockInGame::mainCamera);
    f.field("scoreUI_gr", &BlockInGame::scoreUI_gr);
    f.field("top_button_gr", &BlockInGame::top_button_gr);
    f.field("bottom_gr", &BlockInGame::bottom_gr);
    f.check(ColourPoolProblem);
  });
}

}  // namespace game
