/*
 * Ties scene data to the statistics screen and its buttons by registering each type with its field
 * names. The screen lists its own fields, while the buttons add nothing to those of a push button.
 */
#include "game/statistics/statistics_components.h"

#include "engine/assets/field_codecs.h"
#include "game/menus/menu_components.h"
#include "game/statistics/b_statistics.h"
#include "game/statistics/statistics_screen.h"

namespace game {

void registerStatisticsComponents(engine::ComponentRegistry& registry) {
  registry.add<StatisticsScreen>("StatisticsScreen", [](engine::FieldList<StatisticsScreen>& f) {
    using S = StatisticsScreen;
    f.required("modeGame", &S::modeGame);
    f.required("modeVariant", &S::modeVariant);
    f.required("modeDots", &S::modeDots);
    f.required("dotShown", &S::dotShown);
    f.required("dotOther", &S::dotOther);
    f.required("playedText", &S::playedText);
    f.required("bestText", &S::bestText);
    f.required("averageText", &S::averageText);
    f.required("totalText", &S::totalText);
    f.required("clearedText", &S::clearedText);
    f.required("timeText", &S::timeText);
    f.required("clearedCaption", &S::clearedCaption);
    // The bars are laid out within chartSize, not a size read from chartBars, so the two must be
    // set to match in the scene.
    f.required("chartBars", &S::chartBars);
    f.required("chartSize", &S::chartSize);
    f.required("barColor", &S::barColor);
    f.required("bestBarColor", &S::bestBarColor);
    f.required("chartBest", &S::chartBest);
    f.required("bestLabel", &S::bestLabel);
    f.required("chartCaption", &S::chartCaption);
    f.required("chartEmpty", &S::chartEmpty);
  });
  registry.add<B_Statistics>("B_Statistics",
                             [](engine::FieldList<B_Statistics>& f) { addPushButtonFields<B_Statistics>(f); });
  registry.add<B_Close_Statistics>(
      "B_Close_Statistics", [](engine::FieldList<B_Close_Statistics>& f) { addPushButtonFields<B_Close_Statistics>(f); });
  // One type serves both arrows: the direction comes from the object's name, so there is no field
  // for it.
  registry.add<B_Statistics_Mode>(
      "B_Statistics_Mode", [](engine::FieldList<B_Statistics_Mode>& f) { addPushButtonFields<B_Statistics_Mode>(f); });
}

}  // namespace game
