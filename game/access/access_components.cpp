/*
 * Makes the ScreenReader component available to the registry under the name "ScreenReader".
 */
#include "game/access/access_components.h"

#include "engine/assets/component_registry.h"
#include "game/access/screen_reader.h"

namespace game {

void registerAccessComponents(engine::ComponentRegistry& registry) { registry.add<ScreenReader>("ScreenReader"); }

}  // namespace game
