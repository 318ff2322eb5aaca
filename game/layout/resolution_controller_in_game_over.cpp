/*
 * Lays out the game over screen from one table of moves, which serves both the recording of the
 * made layout and the fit. The made layout is recorded once in awake(), and each later change of
 * shape starts from it.
 */
#include "game/layout/resolution_controller_in_game_over.h"

#include "engine/engine.h"
#include "game/layout/menu_fit.h"

namespace game {

namespace {

using Screen = ResolutionControllerInGameOver;

// The title; the row of retry and rate; the row of main menu and share; the trophy.
constexpr VerticalMove<Screen> kMoves[] = {
    {&Screen::titleGameOver, &Screen::tempPos_titleGameOver, MoveKind::WorldToLocal, 1.0f, 1.5f},
    {&Screen::b_retryBrick, &Screen::tempPos_b_retryBrick, MoveKind::World, -0.8f, -1.2f},
    {&Screen::b_retryBlock, &Screen::tempPos_b_retryBlock, MoveKind::World, -0.8f, -1.2f},
    {&Screen::b_rate, &Screen::tempPos_b_rate, MoveKind::World, -0.8f, -1.2f},
    {&Screen::b_mainMenu, &Screen::tempPos_b_mainMenu, MoveKind::World, -1.0f, -1.7f},
    {&Screen::b_share, &Screen::tempPos_b_share, MoveKind::World, -1.0f, -1.7f},
    {&Screen::kubokNewBest, &Screen::tempPos_kubokNewBest, MoveKind::Local, 0.75f, 0.75f},
};

}  // namespace

void ResolutionControllerInGameOver::awake() {
  // Must come before the fit, or the snapshot would hold places already moved.
  RecordMenuLayout(*this, kMoves, madeLayout_);
  ChangeResolution();
}

void ResolutionControllerInGameOver::onScreenSizeChanged(engine::Vec2) {
  // The moves are relative: going from tall to very tall without this, b_share would end 1.0 + 1.7
  // = 2.7 lower instead of 1.7.
  madeLayout_.restore();
  ChangeResolution();
}

void ResolutionControllerInGameOver::ChangeResolution() { FitMenuToScreen(*this, engine().screenSize(), kMoves); }

}  // namespace game
