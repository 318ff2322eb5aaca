/*
 * Ties the type and field names used in asset data to the brick game's component classes and their
 * members. The strings are the link to that data: a member can be renamed freely in C++, but a
 * changed string no longer matches data written with the old one. Members left out of a list keep
 * their initializers until the component's own code sets them.
 */
#include "game/brick/brick_components.h"

#include "engine/assets/field_codecs.h"
#include "game/board/brick_inv_mino.h"
#include "game/brick/b_pause.h"
#include "game/brick/brick_inv_in_game.h"
#include "game/brick/brick_inv_tetromino.h"
#include "game/pieces/mino_colouring.h"
#include "game/preview/brick_landing_ghost.h"

namespace game {

void registerBrickComponents(engine::ComponentRegistry& registry) {
  // Only the colour comes from data; the two movement flags are running state and begin from their
  // initializers.
  registry.add<BrickInvMino>("BrickInvMino", [](engine::FieldList<BrickInvMino>& f) {
    f.field("minoIndex", &BrickInvMino::minoIndex);
  });
  // These flags hold for the plain game only, since BrickInvTetromino::start() overwrites both in
  // Match3.
  registry.add<BrickInvTetromino>("BrickInvTetromino", [](engine::FieldList<BrickInvTetromino>& f) {
    f.field("allowRotation", &BrickInvTetromino::allowRotation);
    f.field("limitRotation", &BrickInvTetromino::limitRotation);
  });
  registry.add<B_Pause>("B_Pause");
  registry.add<BrickLandingGhost>("BrickLandingGhost", [](engine::FieldList<BrickLandingGhost>& f) {
    f.field("outline", &BrickLandingGhost::outline);
  });
  registry.add<BrickInvInGame>("BrickInvInGame", [](engine::FieldList<BrickInvInGame>& f) {
    f.required("scoreHud", &BrickInvInGame::scoreHud);
    f.required("hiScoreHud", &BrickInvInGame::hiScoreHud);
    f.required("tetromino_Preview_gr", &BrickInvInGame::tetromino_Preview_gr);
    f.required("tetromino_Falling_gr", &BrickInvInGame::tetromino_Falling_gr);
    f.required("tetromino_Pole_gr", &BrickInvInGame::tetromino_Pole_gr);
    f.required("b_pause", &BrickInvInGame::b_pause);
    f.required("b_resume", &BrickInvInGame::b_resume);
    f.required("b_soundOn", &BrickInvInGame::b_soundOn);
    f.required("b_soundOff", &BrickInvInGame::b_soundOff);
    f.required("particleEffect", &BrickInvInGame::particleEffect);
    // This list and ParticleColors are read by the same colour index, so reordering one alone
    // would give removed cells an effect of the wrong colour.
    f.required("minoSpritePool", &BrickInvInGame::minoSpritePool);
    f.required("ParticleColors", &BrickInvInGame::ParticleColors);
    f.required("pozdr_NewBestScore", &BrickInvInGame::pozdr_NewBestScore);
    f.required("zaglushka_For_UI", &BrickInvInGame::zaglushka_For_UI);
    f.required("gameover_blackFade", &BrickInvInGame::gameover_blackFade);
    f.required("mainCamera", &BrickInvInGame::mainCamera);
    f.required("scoreUI_gr", &BrickInvInGame::scoreUI_gr);
    f.required("b_sound_gr", &BrickInvInGame::b_sound_gr);
    f.required("b_pause_gr", &BrickInvInGame::b_pause_gr);
    f.required("bottom_gr", &BrickInvInGame::bottom_gr);
    f.check(ColourPoolProblem);
  });
}

}  // namespace game
