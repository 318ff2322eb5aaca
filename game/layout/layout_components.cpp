/*
 * Ties the names in scene data to the members of three menu layout controllers, one registry entry
 * for each type. The references filled in here are the ones each controller's awake() records and
 * then moves. The measured sizes and the tempPos_ members are not listed, since the fit works them
 * out itself.
 */
#include "game/layout/layout_components.h"

#include "engine/assets/field_codecs.h"
#include "game/layout/resolution_controller_in_game_over.h"
#include "game/layout/resolution_controller_in_start.h"
#include "game/layout/resolution_controller_in_statistics.h"

namespace game {

void registerLayoutComponents(engine::ComponentRegistry& registry) {
  // Besides the camera, these are the twelve objects in the rows of the start menu's kMoves. A new
  // row there needs its object listed here too, or its reference is never set from the scene.
  registry.add<ResolutionControllerInStart>(
      "ResolutionControllerInStart", [](engine::FieldList<ResolutionControllerInStart>& f) {
        using C = ResolutionControllerInStart;
        f.required("mainCamera", &C::mainCamera);
        f.required("title", &C::title);
        f.required("b_brick", &C::b_brick);
        f.required("b_brick_match3", &C::b_brick_match3);
        f.required("b_block_8_8", &C::b_block_8_8);
        f.required("b_block_8_8_match3", &C::b_block_8_8_match3);
        f.required("b_block_10_10", &C::b_block_10_10);
        f.required("b_block_10_10_match3", &C::b_block_10_10_match3);
        f.required("b_block_12_12", &C::b_block_12_12);
        f.required("b_block_12_12_match3", &C::b_block_12_12_match3);
        f.required("b_mode", &C::b_mode);
        f.required("b_daily", &C::b_daily);
        f.required("b_policy", &C::b_policy);
      });
  // Both retry buttons are listed because each has its own row of moves, and the fit shifts both
  // without asking which is shown.
  registry.add<ResolutionControllerInGameOver>(
      "ResolutionControllerInGameOver", [](engine::FieldList<ResolutionControllerInGameOver>& f) {
        using C = ResolutionControllerInGameOver;
        f.required("mainCamera", &C::mainCamera);
        f.required("titleGameOver", &C::titleGameOver);
        f.required("b_retryBrick", &C::b_retryBrick);
        f.required("b_retryBlock", &C::b_retryBlock);
        f.required("b_rate", &C::b_rate);
        f.required("b_mainMenu", &C::b_mainMenu);
        f.required("b_share", &C::b_share);
        f.required("kubokNewBest", &C::kubokNewBest);
      });
  registry.add<ResolutionControllerInStatistics>(
      "ResolutionControllerInStatistics", [](engine::FieldList<ResolutionControllerInStatistics>& f) {
        using C = ResolutionControllerInStatistics;
        f.required("mainCamera", &C::mainCamera);
        f.required("heading", &C::heading);
        f.required("modeSwitch", &C::modeSwitch);
        f.required("figures", &C::figures);
        f.required("chart", &C::chart);
      });
}

}  // namespace game
