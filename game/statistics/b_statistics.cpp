/*
 * Opens, leaves and steps the statistics screen. Opening notes the current scene in the run state
 * and closing reads it back; an arrow finds the screen in the world and calls its Step, or does
 * nothing without one.
 */
#include "game/statistics/b_statistics.h"

#include "engine/engine.h"
#include "game/modes/run_state.h"
#include "game/modes/scene_names.h"
#include "game/statistics/statistics_screen.h"

namespace game {

namespace {
constexpr const char* kPreviousMode = "b_stats_previous_gr";
}  // namespace

void B_Statistics::onButtonClick() {
  runState(engine()).statisticsBackScene = engine().sceneName();
  engine().loadScene(scenes::kStatistics);
}

void B_Close_Statistics::onButtonClick() {
  const std::string& back = runState(engine()).statisticsBackScene;
  engine().loadScene(back.empty() ? scenes::kMainMenu : back);
}

void B_Statistics_Mode::onButtonClick() {
  if (auto* screen = world().findObjectOfType<StatisticsScreen>()) screen->Step(gameObject().name() == kPreviousMode ? -1 : 1);
}

}  // namespace game
