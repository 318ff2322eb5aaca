/*
 * Tells the registry which component types the main menu uses and which of their members can be
 * filled in by name. Field names are bound to member pointers in a lambda per type, with the two
 * shared pictures added by addPushButtonFields. References that components look up themselves,
 * such as the one B_Terms finds in awake, are not bound here.
 */
#include "engine/assets/field_codecs.h"
#include "game/menus/b_close_mode_menu.h"
#include "game/menus/b_continue.h"
#include "game/menus/b_mode_classic_easy_hard.h"
#include "game/menus/b_mode_menu.h"
#include "game/menus/b_play.h"
#include "game/menus/b_sound.h"
#include "game/menus/b_terms.h"
#include "game/menus/difficulty_label.h"
#include "game/menus/menu_components.h"
#include "game/menus/mode_menu.h"
#include "game/menus/mode_names.h"
#include "game/modes/start_game_controller.h"

namespace game {

void registerMainMenuComponents(engine::ComponentRegistry& registry) {
  registry.add<B_Sound>("B_Sound", [](engine::FieldList<B_Sound>& f) {
    f.field("buttonSoundOn", &B_Sound::buttonSoundOn);
    f.field("buttonSoundOff", &B_Sound::buttonSoundOff);
  });
  // B_Play has no fields of its own: the object's name picks the game, so one registration serves
  // all eight buttons.
  registry.add<B_Play>("B_Play", [](engine::FieldList<B_Play>& f) { addPushButtonFields<B_Play>(f); });
  registry.add<B_Continue>("B_Continue", [](engine::FieldList<B_Continue>& f) {
    addPushButtonFields<B_Continue>(f);
    f.field("subtitle", &B_Continue::subtitle);
  });
  registry.add<B_Mode_Menu>("B_Mode_Menu", [](engine::FieldList<B_Mode_Menu>& f) {
    addPushButtonFields<B_Mode_Menu>(f);
    f.field("ModeMenu", &B_Mode_Menu::ModeMenu);
  });
  registry.add<DifficultyLabel>("DifficultyLabel", [](engine::FieldList<DifficultyLabel>& f) {
    f.field("labels", &DifficultyLabel::labels);
  });
  // ModeMenu and ModeBest take no fields, as they find what they need from the scene and from
  // their parents.
  registry.add<ModeMenu>("ModeMenu");
  registry.add<ModeBest>("ModeBest");
  // Left at its default of 0, widest turns off the shrinking in ModeLabel::Show.
  registry.add<ModeLabel>("ModeLabel", [](engine::FieldList<ModeLabel>& f) { f.field("widest", &ModeLabel::widest); });
  registry.add<B_Close_Mode_Menu>("B_Close_Mode_Menu", [](engine::FieldList<B_Close_Mode_Menu>& f) {
    addPushButtonFields<B_Close_Mode_Menu>(f);
    f.field("Mode_Menu", &B_Close_Mode_Menu::Mode_Menu);
  });
  registry.add<B_Mode_Classic_Easy_Hard>(
      "B_Mode_Classic_Easy_Hard",
      [](engine::FieldList<B_Mode_Classic_Easy_Hard>& f) { addPushButtonFields<B_Mode_Classic_Easy_Hard>(f); });
  // The two policy addresses are not fields, so they keep the values from the build settings.
  registry.add<B_Terms>("B_Terms", [](engine::FieldList<B_Terms>& f) { addPushButtonFields<B_Terms>(f); });
  registry.add<StartGameController>("StartGameController", [](engine::FieldList<StartGameController>& f) {
    f.field("Start_Game_Terms_Menu", &StartGameController::Start_Game_Terms_Menu);
  });
}

}  // namespace game
