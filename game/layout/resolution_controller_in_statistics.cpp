/*
 * Fits the statistics screen by a table of world moves, applied to the layout recorded in awake().
 */
#include "game/layout/resolution_controller_in_statistics.h"

#include "engine/engine.h"
#include "game/layout/menu_fit.h"

namespace game {

namespace {

using Screen = ResolutionControllerInStatistics;

// On a tall screen the gaps between neighbours grow by 1.0, 1.1 and 0.9, top to bottom; on a very
// tall one by 1.3, 1.5 and 1.2.
constexpr VerticalMove<Screen> kMoves[] = {
    {&Screen::heading, &Screen::tempPos_heading, MoveKind::World, 1.3f, 1.8f},
    {&Screen::modeSwitch, &Screen::tempPos_modeSwitch, MoveKind::World, 0.3f, 0.5f},
    {&Screen::figures, &Screen::tempPos_figures, MoveKind::World, -0.8f, -1.0f},
    {&Screen::chart, &Screen::tempPos_chart, MoveKind::World, -1.7f, -2.2f},
};

}  // namespace

void ResolutionControllerInStatistics::awake() {
  RecordMenuLayout(*this, kMoves, madeLayout_);
  FitMenuToScreen(*this, engine().screenSize(), kMoves);
}

void ResolutionControllerInStatistics::onScreenSizeChanged(engine::Vec2 size) {
  madeLayout_.restore();
  FitMenuToScreen(*this, size, kMoves);
}

}  // namespace game
