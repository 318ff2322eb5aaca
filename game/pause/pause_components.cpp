/*
 * Registers the pause menu's host and its buttons under their type names, with the fields that can
 * be set on each. The buttons share the push button's field list, and those that open a dialog add
 * its template.
 */
#include "game/pause/pause_components.h"

#include "engine/assets/field_codecs.h"
#include "game/menus/menu_components.h"
#include "game/pause/pause_menu.h"
#include "game/pause/pause_menu_buttons.h"

namespace game {

void registerPauseComponents(engine::ComponentRegistry& registry) {
  // Only the template is listed; the host finds its brick game itself in awake.
  registry.add<PauseMenuHost>("PauseMenuHost",
                              [](engine::FieldList<PauseMenuHost>& f) { f.field("menu", &PauseMenuHost::menu); });
  registry.add<B_Pause_Menu>("B_Pause_Menu",
                             [](engine::FieldList<B_Pause_Menu>& f) { addPushButtonFields<B_Pause_Menu>(f); });
  registry.add<B_Resume_Game>("B_Resume_Game",
                              [](engine::FieldList<B_Resume_Game>& f) { addPushButtonFields<B_Resume_Game>(f); });
  registry.add<B_Open_Over_Game>("B_Open_Over_Game", [](engine::FieldList<B_Open_Over_Game>& f) {
    addPushButtonFields<B_Open_Over_Game>(f);
    f.field("dialog", &B_Open_Over_Game::dialog);
  });
  // The dialog is listed again for this derived type. Left unset, a click would do nothing once
  // the game has scored.
  registry.add<B_Restart_Game>("B_Restart_Game", [](engine::FieldList<B_Restart_Game>& f) {
    addPushButtonFields<B_Restart_Game>(f);
    f.field("dialog", &B_Restart_Game::dialog);
  });
  registry.add<B_Restart_Now>("B_Restart_Now",
                              [](engine::FieldList<B_Restart_Now>& f) { addPushButtonFields<B_Restart_Now>(f); });
}

}  // namespace game
