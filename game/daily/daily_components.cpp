/*
 * Ties the names of the daily component types to their C++ classes and lists the fields each name
 * is filled through. The screen spells out its own fields, the three buttons share the list of
 * addPushButtonFields, and TodaysDailyDate is added by name alone.
 */
#include "game/daily/daily_components.h"

#include "engine/assets/field_codecs.h"
#include "game/daily/b_daily.h"
#include "game/daily/daily_screen.h"
#include "game/menus/menu_components.h"

namespace game {

void registerDailyComponents(engine::ComponentRegistry& registry) {
  registry.add<DailyScreen>("DailyScreen", [](engine::FieldList<DailyScreen>& f) {
    using S = DailyScreen;
    // Each string is paired with its member by hand, so renaming a member leaves the field's name
    // as it was, and a new member needs its own line here.
    f.required("dateText", &S::dateText);
    f.required("modeText", &S::modeText);
    f.required("resultText", &S::resultText);
    f.required("streakText", &S::streakText);
    f.required("nextText", &S::nextText);
    f.required("playLabels", &S::playLabels);
    f.required("chartBars", &S::chartBars);
    f.required("chartSize", &S::chartSize);
    f.required("barColor", &S::barColor);
    f.required("todayBarColor", &S::todayBarColor);
    f.required("emptyBarColor", &S::emptyBarColor);
    f.required("firstDateText", &S::firstDateText);
    f.required("lastDateText", &S::lastDateText);
  });
  registry.add<B_Daily>("B_Daily", [](engine::FieldList<B_Daily>& f) { addPushButtonFields<B_Daily>(f); });
  registry.add<B_Daily_Play>("B_Daily_Play",
                             [](engine::FieldList<B_Daily_Play>& f) { addPushButtonFields<B_Daily_Play>(f); });
  registry.add<B_Close_Daily>("B_Close_Daily",
                              [](engine::FieldList<B_Close_Daily>& f) { addPushButtonFields<B_Close_Daily>(f); });
  registry.add<TodaysDailyDate>("TodaysDailyDate");
}

}  // namespace game
