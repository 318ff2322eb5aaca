/*
 * Ties the type and field names used by scenes to the game over classes and their members. Each
 * add pairs a type name with a function that lists its fields, one by one or through the shared
 * push-button helper. The strings are the link to the scene data, so changing one means changing
 * the scenes that use it too.
 */
#include "game/game_over/game_over_components.h"

#include "engine/assets/field_codecs.h"
#include "game/game_over/b_close_rate_menu.h"
#include "game/game_over/b_go_main_menu.h"
#include "game/game_over/b_go_rate.h"
#include "game/game_over/b_go_retry.h"
#include "game/game_over/b_go_share.h"
#include "game/game_over/end_figures.h"
#include "game/game_over/game_over_controller.h"
#include "game/menus/menu_components.h"

namespace game {

void registerGameOverComponents(engine::ComponentRegistry& registry) {
  // GameOverController tests each of these references before using it, so a missing one only drops
  // its part of the screen.
  registry.add<GameOverController>("GameOverController", [](engine::FieldList<GameOverController>& f) {
    f.field("score_GameOver_Text", &GameOverController::score_GameOver_Text);
    f.field("hiScore_GameOver_Text", &GameOverController::hiScore_GameOver_Text);
    f.field("kubok_new_best", &GameOverController::kubok_new_best);
    f.field("score_gr", &GameOverController::score_gr);
    f.field("brick_button_retry", &GameOverController::brick_button_retry);
    f.field("block_button_retry", &GameOverController::block_button_retry);
    f.field("dailyEnding", &GameOverController::dailyEnding);
    f.field("dailyCaption", &GameOverController::dailyCaption);
    f.field("dailyLine", &GameOverController::dailyLine);
  });
  // The figures are registered as required, although EndFigures still tests each one before
  // writing to it.
  registry.add<EndFigures>("EndFigures", [](engine::FieldList<EndFigures>& f) {
    f.required("scoreText", &EndFigures::scoreText);
    f.required("bestCaption", &EndFigures::bestCaption);
    f.required("bestText", &EndFigures::bestText);
    f.required("clearedText", &EndFigures::clearedText);
    f.required("clearedCaption", &EndFigures::clearedCaption);
    f.required("newBestMark", &EndFigures::newBestMark);
    f.required("markText", &EndFigures::markText);
  });
  // ratePushCount is not listed: it is read from the settings at each press, so a value from a
  // scene would be overwritten.
  registry.add<B_GO_Retry>("B_GO_Retry", [](engine::FieldList<B_GO_Retry>& f) { addPushButtonFields<B_GO_Retry>(f); });
  registry.add<B_GO_MainMenu>("B_GO_MainMenu",
                              [](engine::FieldList<B_GO_MainMenu>& f) { addPushButtonFields<B_GO_MainMenu>(f); });
  registry.add<B_Close_RateMenu>(
      "B_Close_RateMenu", [](engine::FieldList<B_Close_RateMenu>& f) { addPushButtonFields<B_Close_RateMenu>(f); });
  registry.add<B_GO_Rate>("B_GO_Rate", [](engine::FieldList<B_GO_Rate>& f) { addPushButtonFields<B_GO_Rate>(f); });
  // The share texts are not listed here; they come from the defaults in the class and its
  // constructor.
  registry.add<B_GO_Share>("B_GO_Share", [](engine::FieldList<B_GO_Share>& f) { addPushButtonFields<B_GO_Share>(f); });
}

}  // namespace game
