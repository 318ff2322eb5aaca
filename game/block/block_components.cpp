/*
 * Ties the block game's component types to the names they are registered under, and pairs field
 * names with the members that receive their values. The landing preview and the controller list
 * fields, while the tray piece has none. The name strings are separate from the C++ identifiers,
 * so renaming a member leaves its registered name unchanged.
 */
#include "game/block/block_components.h"

#include "engine/assets/field_codecs.h"
#include "game/block/block_in_game.h"
#include "game/block/block_tetromino.h"
#include "game/pieces/mino_colouring.h"
#include "game/preview/block_landing_preview.h"

namespace game {

void registerBlockComponents(engine::ComponentRegistry& registry) {
  registry.add<BlockTetromino>("BlockTetromino");
  registry.add<BlockLandingPreview>("BlockLandingPreview", [](engine::FieldList<BlockLandingPreview>& f) {
    f.field("highlight", &BlockLandingPreview::highlight);
  });
  // Run-time state is left out of this list: the board size, tray slots, scale and best-score key
  // are worked out when the scene starts, and the three collaborators are looked up in awake.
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
