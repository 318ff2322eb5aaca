// The game's vibrations: which moments pulse and for how long, in both games and whatever the
// sound switch says (these games play with the sound off, as at launch); nothing while the
// player's "Vibration" switch is off; and the switch in the main menu's settings panel, which
// answers a press as the "Symbols" switch above it does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/haptics/vibration.h"
#include "game/modes/run_state.h"
#include "game/modes/settings_keys.h"
#include "support/block_fixture.h"
#include "support/brick_fixture.h"
#include "support/main_menu_fixture.h"

namespace {

using engine::Key;
using testing_support::BlockGame;
using testing_support::BrickGame;
using testing_support::MainMenuScene;

using Pulses = std::vector<int>;

constexpr int kTap = 15, kKnock = 40, kLong = 120;
// A generous bound on any moment's frames: it only stops a broken game from running for ever.
constexpr int kFrameLimit = 2000;

// Runs frames until `done` holds; fails the test when it never does.
template <class Game>
void runUntil(Game& play, const std::function<bool()>& done) {
  for (int n = 0; n < kFrameLimit && !done(); ++n) play.frames(1);
  ASSERT_TRUE(done()) << "the moment never came to its end";
}

void switchOffIn(engine::Engine& engine) { engine.settings().setInt(game::keys::kVibrationOn, 0); }

// A block game on 8 x 8 whose tray is three one-cell pieces of colour 1; `cells` filled with colour 1.
void startBlock(BlockGame& play, bool match3, bool switchedOff, const std::vector<testing_support::Cell>& cells) {
  if (switchedOff) switchOffIn(*play.engine);
  game::runState(*play.engine).Global_Match3_Bool = match3;
  play.prepare();
  play.queueDeal({0, 0, 0}, {"Bl_Tet_I_1", "Bl_Tet_I_1", "Bl_Tet_I_1"}, {1, 1, 1});
  play.load();
  for (const testing_support::Cell& cell : cells) play.fill(cell, 1);
  play.engine->system().takeVibrations();
}

// A brick game whose piece in play (`colour`) stands still unless moved, and whose next piece
// never lands on its own.
void startBrick(BrickGame& play, bool match3, bool switchedOff, int colour = 1) {
  if (switchedOff) switchOffIn(*play.engine);
  play.prepare({.match3 = match3, .easy = true});
  play.queuePiece("Bl_Tet_I_1", {colour});
  play.queuePiece("Bl_Tet_I_1", {5});
  play.load();
  play.waitForPiece();
  play.game->fallSpeed = 1000;
  play.engine->system().takeVibrations();
}

// The piece in play, a single cell, put at (x, 17) under the top and pushed up: it lands.
void landAt(BrickGame& play, int x) {
  play.placePiece({static_cast<float>(x), 17});
  play.holdKey(Key::Up);
  play.frames(2);
  play.releaseKey(Key::Up);
}

Pulses blockPlacement(bool off) {
  BlockGame play;
  startBlock(play, false, off, {});
  play.drop(play.piece(0), {0, 0});
  play.frames(2);
  return play.engine->system().takeVibrations();
}

Pulses blockPlacementThatClearsARow(bool off) {
  BlockGame play;
  startBlock(play, false, off, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}});
  play.drop(play.piece(0), {0, 0});
  runUntil(play, [&] { return play.filledCells().empty(); });
  return play.engine->system().takeVibrations();
}

Pulses match3BlockPlacement(bool off) {
  BlockGame play;
  startBlock(play, true, off, {});
  play.drop(play.piece(0), {4, 4});
  play.frames(2);
  return play.engine->system().takeVibrations();
}

Pulses match3BlockPlacementThatMakesAGroup(bool off) {
  BlockGame play;
  startBlock(play, true, off, {{2, 2}, {2, 3}});
  play.drop(play.piece(0), {3, 2});
  runUntil(play, [&] { return play.filledCells().empty() && !play.game->IsFindWhatToDelete; });
  return play.engine->system().takeVibrations();
}

Pulses blockGameOver(bool off) {
  BlockGame play;
  startBlock(play, false, off, {});
  for (int y = 0; y < play.game->gridHeight(); ++y)
    for (int x = 0; x < play.game->gridWidth(); ++x) play.fill({x, y});
  play.game->startSequence(play.game->CheckSpawnInstances_Coroutine());  // the moves check finds none
  runUntil(play, [&] { return !play.game->BlockInGame_bool; });
  return play.engine->system().takeVibrations();
}

Pulses brickLanding(bool off) {
  BrickGame play;
  startBrick(play, false, off);
  landAt(play, 5);
  runUntil(play, [&] { return play.game->tetrominoLandCount == 1; });  // the row pass is over
  return play.engine->system().takeVibrations();
}

Pulses brickLandingThatClearsARow(bool off) {
  BrickGame play;
  startBrick(play, false, off);
  play.settleRow(17, {5});
  landAt(play, 5);
  runUntil(play, [&] { return play.game->score > 0; });
  return play.engine->system().takeVibrations();
}

Pulses match3BrickLandingThatMakesAGroup(bool off) {
  BrickGame play;
  startBrick(play, true, off);
  for (int x = 0; x < 3; ++x) play.settle({x, 17}, 1);
  landAt(play, 3);
  // The passes end when the next piece comes.
  runUntil(play, [&] { return play.game->score > 0 && play.piece() != nullptr; });
  return play.engine->system().takeVibrations();
}

Pulses brickGameOver(bool off) {
  BrickGame play;
  startBrick(play, false, off);
  play.settle({2, 0});  // on the entry row as the fifth landing's line comes in
  play.game->tetrominoLandCount = 4;
  play.game->DeleteRow();
  runUntil(play, [&] { return !play.game->brickInvInGame_bool; });
  return play.engine->system().takeVibrations();
}

TEST(Vibration, EachMomentPulsesOnceForItsLengthAndNothingWhileTheSwitchIsOff) {
  struct Case {
    const char* moment;
    Pulses (*play)(bool switchedOff);
    Pulses pulses;
  };
  const Case cases[] = {
      {"a block placement", blockPlacement, {kTap}},
      {"a block placement that clears a row: the clear's pulse alone", blockPlacementThatClearsARow, {kKnock}},
      {"a Match3 block placement", match3BlockPlacement, {kTap}},
      {"a Match3 block placement that makes a group: the clear's pulse alone", match3BlockPlacementThatMakesAGroup,
       {kKnock}},
      {"a block game over", blockGameOver, {kLong}},
      {"an Ascendo landing", brickLanding, {kTap}},
      // The row goes half a second after the landing, with its own sound: two moments.
      {"an Ascendo landing that fills a row", brickLandingThatClearsARow, {kTap, kKnock}},
      {"a Match3 Ascendo landing that makes a group", match3BrickLandingThatMakesAGroup, {kTap, kKnock}},
      {"an Ascendo game over", brickGameOver, {kLong}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    EXPECT_EQ(c.play(false), c.pulses);
    EXPECT_EQ(c.play(true), Pulses{}) << "switched off";
  }
}

TEST(VibrationSwitch, IsOnAtTheFirstLaunchAndStoredOnlyOnceSwitched) {
  MainMenuScene menu;
  menu.load();
  menu.click("b_settings_gr");
  EXPECT_TRUE(game::VibrationOn(*menu.engine));
  EXPECT_TRUE(menu.shown("b_vibration_gr/on"));
  EXPECT_FALSE(menu.shown("b_vibration_gr/off"));
  EXPECT_FALSE(menu.engine->settings().hasKey(game::keys::kVibrationOn));
}

// Each press turns the switch over, shows its face and stores 1 or 0; a menu started on a
// stored value shows it.
TEST(VibrationSwitch, AnswersAPressAsTheSymbolsSwitchDoes) {
  struct Case {
    const char* button;
    const char* key;
  };
  for (const Case& c : {Case{"b_symbols_gr", game::keys::kSymbolsOn}, Case{"b_vibration_gr", game::keys::kVibrationOn}}) {
    for (const int stored : {0, 1}) {
      SCOPED_TRACE(std::string(c.button) + " started at " + std::to_string(stored));
      MainMenuScene menu;
      menu.engine->settings().setInt(c.key, stored);
      menu.load();
      menu.click("b_settings_gr");
      bool on = stored != 0;
      for (int press = 0; press < 3; ++press) {
        EXPECT_EQ(menu.shown(std::string(c.button) + "/on"), on);
        EXPECT_EQ(menu.shown(std::string(c.button) + "/off"), !on);
        menu.click(c.button);
        on = !on;
        EXPECT_EQ(menu.engine->settings().getInt(c.key), on ? 1 : 0);
      }
    }
  }
}

TEST(VibrationSwitch, WhatItStoresDecidesTheNextPulse) {
  MainMenuScene menu;
  menu.load();
  menu.click("b_settings_gr");
  menu.click("b_vibration_gr");
  game::Vibrate(*menu.engine, game::Pulse::Clear);
  EXPECT_EQ(menu.engine->system().takeVibrations(), Pulses{});
  menu.click("b_vibration_gr");
  game::Vibrate(*menu.engine, game::Pulse::Clear);
  EXPECT_EQ(menu.engine->system().takeVibrations(), Pulses{kKnock});
}

}  // namespace
