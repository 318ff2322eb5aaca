/*
 * Ties scene data to the settings panel's component types: each type is registered under a name,
 * with a function that pairs field names with members. The three switches use the same two
 * members, onFace and offFace, under field names of their own.
 */
#include "game/settings/settings_components.h"

#include "engine/assets/field_codecs.h"
#include "game/menus/menu_components.h"
#include "game/settings/b_reduced_motion.h"
#include "game/settings/b_symbols.h"
#include "game/settings/b_vibration.h"
#include "game/settings/effects_volume_meter.h"

namespace game {

void registerSettingsComponents(engine::ComponentRegistry& registry) {
  registry.add<B_Symbols>("B_Symbols", [](engine::FieldList<B_Symbols>& f) {
    f.field("symbolsOn", &B_Symbols::onFace);
    f.field("symbolsOff", &B_Symbols::offFace);
  });
  registry.add<B_Vibration>("B_Vibration", [](engine::FieldList<B_Vibration>& f) {
    f.field("vibrationOn", &B_Vibration::onFace);
    f.field("vibrationOff", &B_Vibration::offFace);
  });
  registry.add<B_Reduced_Motion>("B_Reduced_Motion", [](engine::FieldList<B_Reduced_Motion>& f) {
    f.field("reducedMotionOn", &B_Reduced_Motion::onFace);
    f.field("reducedMotionOff", &B_Reduced_Motion::offFace);
  });
  registry.add<EffectsVolumeMeter>("EffectsVolumeMeter", [](engine::FieldList<EffectsVolumeMeter>& f) {
    f.field("litPips", &EffectsVolumeMeter::litPips);
  });
  // The fields common to push buttons are added by the shared helper, so just the button's own
  // meter is named here.
  registry.add<B_Effects_Volume>("B_Effects_Volume", [](engine::FieldList<B_Effects_Volume>& f) {
    addPushButtonFields<B_Effects_Volume>(f);
    f.field("meter", &B_Effects_Volume::meter);
  });
}

}  // namespace game
