#include "game/menus/b_terms.h"

#include <string>

#include "engine/engine.h"
#include "engine/platform/calendar_text.h"
#include "game/modes/settings_keys.h"

namespace game {

namespace {

// Now, as date and time in the locale's usual form; only a record, never parsed. On a
// simulated calendar the classic form, spelled out ("Thu Jan  1 00:00:00 2026"): C libraries
// differ in how their own "%c" pads the day, and scripts' answers must be the same on every
// machine, the browser's included.
std::string dateTimeNow(const engine::Engine& engine) {
  const engine::CalendarTime now = engine.calendarNow();
  if (now.simulated) return engine::classicDateText(now.date, "%a %b %e %H:%M:%S %Y");
  return engine::localDateTimeText(now.date);
}

}  // namespace

void B_Terms::awake() { startGameController = world().findObjectOfType<StartGameController>(); }

void B_Terms::onButtonClick() {
  const std::string& name = gameObject().name();
  if (name == "b_privacy_app_gr" || name == "b_privacy_gr") engine().system().openLink(POLICY_APP_URL);
  if (name == "b_privacy_google_gr") engine().system().openLink(POLICY_GOOGLE_URL);
  if (name == "b_agree_gr") Agree();
}

void B_Terms::Agree() {
  engine::SettingsStore& settings = engine().settings();
  settings.setInt(keys::kAgreeCount, engine::saturatingAdd(settings.getInt(keys::kAgreeCount), 1));
  settings.setString(keys::kAgreeDate, dateTimeNow(engine()));
  if (!startGameController) return;
  if (startGameController->Start_Game_Terms_Menu)
    startGameController->Start_Game_Terms_Menu->setActive(false);
  startGameController->Initialize_AppId_InAgreement();
}

}  // namespace game
