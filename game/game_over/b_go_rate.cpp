#include "game/game_over/b_go_rate.h"

#include "engine/engine.h"
#include "game/modes/settings_keys.h"

namespace game {

void B_GO_Rate::onButtonClick() {
  engine::SettingsStore& settings = engine().settings();
  settings.setInt(keys::kRateCount, engine::saturatingAdd(settings.getInt(keys::kRateCount), 1));
  // Without a store app (a desktop) the store's web page shows the same thing.
  engine::SystemServices& system = engine().system();
  if (!system.openLink(ANDROID_RATE_URL)) system.openLink(build_settings::kStoreWebUrl);
}

}  // namespace game
