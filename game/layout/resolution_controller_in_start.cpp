#include "game/layout/resolution_controller_in_start.h"

#include "engine/engine.h"
#include "game/layout/menu_fit.h"

namespace game {

namespace {

using Menu = ResolutionControllerInStart;

// Top to bottom: the title, the mode buttons row by row (Ascendo, 8 x 8, 10 x 10, 12 x 12;
// each row's plain and Match3 twins alike), the row of the difficulty and daily buttons, the
// privacy button.
constexpr VerticalMove<Menu> kMoves[] = {
    {&Menu::title, &Menu::tempPos_title, MoveKind::WorldToLocal, 0.87f, 2.05f},
    {&Menu::b_brick, &Menu::tempPos_b_brick, MoveKind::World, 0.56f, 1.5f},
    {&Menu::b_brick_match3, &Menu::tempPos_b_brick_match3, MoveKind::World, 0.56f, 1.5f},
    {&Menu::b_block_8_8, &Menu::tempPos_b_block_8_8, MoveKind::World, 0.28f, 1.0f},
    {&Menu::b_block_8_8_match3, &Menu::tempPos_b_block_8_8_match3, MoveKind::World, 0.28f, 1.0f},
    {&Menu::b_block_10_10, &Menu::tempPos_b_block_10_10, MoveKind::World, 0.14f, 0.5f},
    {&Menu::b_block_10_10_match3, &Menu::tempPos_b_block_10_10_match3, MoveKind::World, 0.14f, 0.5f},
    {&Menu::b_block_12_12, &Menu::tempPos_b_block_12_12, MoveKind::World, 0, 0},
    {&Menu::b_block_12_12_match3, &Menu::tempPos_b_block_12_12_match3, MoveKind::World, 0, 0},
    {&Menu::b_mode, &Menu::tempPos_b_mode, MoveKind::World, -1.0f, -0.6f},
    {&Menu::b_daily, &Menu::tempPos_b_daily, MoveKind::World, -1.0f, -0.6f},
    {&Menu::b_policy, &Menu::tempPos_b_policy, MoveKind::World, -1.7f, -2.3f},
};

}  // namespace

void ResolutionControllerInStart::awake() {
  RecordMenuLayout(*this, kMoves, madeLayout_);
  ChangeResolution();
}

void ResolutionControllerInStart::onScreenSizeChanged(engine::Vec2) {
  madeLayout_.restore();
  ChangeResolution();
}

void ResolutionControllerInStart::ChangeResolution() { FitMenuToScreen(*this, engine().screenSize(), kMoves); }

}  // namespace game
