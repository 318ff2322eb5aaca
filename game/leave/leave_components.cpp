/*
 * Registers the back key, the dialog and the dialog's buttons under the names scenes and templates
 * use. The button types take their shared fields from addPushButtonFields and add only what is
 * their own.
 */
#include "game/leave/leave_components.h"

#include "engine/assets/field_codecs.h"
#include "game/leave/back_key.h"
#include "game/leave/dialog.h"
#include "game/leave/dialog_buttons.h"
#include "game/menus/menu_components.h"

namespace game {

void registerLeaveComponents(engine::ComponentRegistry& registry) {
  registry.add<BackKey>("BackKey");
  // heldGame is left out because it is state of the running game, not a setting.
  registry.add<Dialog>("Dialog", [](engine::FieldList<Dialog>& f) { f.field("holdsGame", &Dialog::holdsGame); });
  registry.add<B_Open_Dialog>("B_Open_Dialog", [](engine::FieldList<B_Open_Dialog>& f) {
    addPushButtonFields<B_Open_Dialog>(f);
    f.field("dialog", &B_Open_Dialog::dialog);
    f.field("parent", &B_Open_Dialog::parent);
  });
  // The inherited dialog and parent are listed again, as this type has its own field list.
  registry.add<B_Ask_Quit>("B_Ask_Quit", [](engine::FieldList<B_Ask_Quit>& f) {
    addPushButtonFields<B_Ask_Quit>(f);
    f.field("dialog", &B_Ask_Quit::dialog);
    f.field("parent", &B_Ask_Quit::parent);
  });
  // owner is not a field here: awake() finds it by climbing the parents.
  registry.add<B_Close_Dialog>("B_Close_Dialog",
                               [](engine::FieldList<B_Close_Dialog>& f) { addPushButtonFields<B_Close_Dialog>(f); });
  registry.add<B_Leave_Game>("B_Leave_Game",
                             [](engine::FieldList<B_Leave_Game>& f) { addPushButtonFields<B_Leave_Game>(f); });
  registry.add<B_Quit_App>("B_Quit_App", [](engine::FieldList<B_Quit_App>& f) { addPushButtonFields<B_Quit_App>(f); });
}

}  // namespace game
