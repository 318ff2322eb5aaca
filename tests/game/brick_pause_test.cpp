// Pause: the player's pause and resume buttons, the system's pause and the loss of focus, and
// what a pause does to the piece in play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/brick_fixture.h"

namespace {

using engine::Key;
using testing_support::BrickGame;
using testing_support::Cell;

// For the tests that must go through the pointer; others call PauseGame and ResumeGame directly.
constexpr const char* kPauseButton = "Canvas/b_pause_gr/b_pause";
constexpr const char* kResumeButton = "Canvas/b_pause_gr/b_resume";

// A one-cell piece in play at (6, 8), the speed timer as the game has it at level 1.
void startPlaying(BrickGame& play) {
  // The piece is queued before the load so that it is the one dealt, and placed only once it is in
  // play. The timer keeps running here, so tests that need the piece to stand still for long raise
  // fallSpeed themselves.
  play.prepare();
  play.queuePiece("Bl_Tet_I_1");
  play.load();
  play.waitForPiece();
  play.placePiece({6, 8});
}

// at() throws when no piece is in play, which fails the test instead of reading past the end.
Cell cellOf(const BrickGame& play) { return play.pieceCells().at(0); }

// The flag, the time scale and the two buttons must agree: exactly one of the buttons is shown.
void expectPaused(const BrickGame& play, bool paused) {
  EXPECT_EQ(play.game->isPaused, paused);
  EXPECT_EQ(play.engine->time().timeScale, paused ? 0.0f : 1.0f);
  EXPECT_EQ(play.game->b_pause->activeSelf(), !paused);
  EXPECT_EQ(play.game->b_resume->activeSelf(), paused);
}

TEST(BrickPause, ThePauseButtonPausesAndTheResumeButtonResumesAsThePointerGoesDown) {
  BrickGame play;
  startPlaying(play);
  expectPaused(play, false);
  play.pressOn(kPauseButton);
  play.frames(1);
  expectPaused(play, true);
  // The release must change nothing, and it frees the pointer for the press on the other button.
  play.releasePointer();
  play.frames(1);
  expectPaused(play, true);
  play.pressOn(kResumeButton);
  play.frames(1);
  expectPaused(play, false);
  play.releasePointer();
  play.frames(1);
  expectPaused(play, false);
}

// The cases differ in the order of events, and only the state after the last one is checked.
TEST(BrickPause, TheSystemsPauseAndALossOfFocusPauseARunningGameAndResumeNothing) {
  enum Kind { SystemPause, SystemResume, FocusLost, FocusGained, ResumeButton, EndOfGame };
  struct Case {
    const char* name;
    std::vector<Kind> events;  // one a frame
    bool paused;
  };
  // In the case where the system's pause has ended, the resume button sets the game running and
  // the focus loss then pauses it again, because no system pause is in force any longer.
  const Case cases[] = {
      {"system pause", {SystemPause}, true},
      {"system pause, then back", {SystemPause, SystemResume}, true},
      {"focus lost", {FocusLost}, true},
      {"focus lost, then gained", {FocusLost, FocusGained}, true},
      {"focus gained", {FocusGained}, false},
      // The player resumed while the system still holds the app paused; the focus that goes
      // with that pause changes nothing.
      {"focus lost during the system's pause", {SystemPause, ResumeButton, FocusLost}, false},
      {"focus lost after the system's pause ended", {SystemPause, SystemResume, ResumeButton, FocusLost}, true},
      {"system pause after the end of the game", {EndOfGame, SystemPause}, false},
      {"focus lost after the end of the game", {EndOfGame, FocusLost}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BrickGame play;
    startPlaying(play);
    for (Kind event : c.events) {
      switch (event) {
        case SystemPause: play.engine->notifyPause(true); break;
        case SystemResume: play.engine->notifyPause(false); break;
        case FocusLost: play.engine->notifyFocus(false); break;
        case FocusGained: play.engine->notifyFocus(true); break;
        case ResumeButton: play.game->ResumeGame(); break;
        case EndOfGame: play.game->GameOver(); break;
      }
      // A frame after each event, so the next one meets a game that has already taken it in.
      play.frames(1);
    }
    expectPaused(play, c.paused);
  }
}

TEST(BrickPause, WhilePausedThePieceTakesNoInputAndItsTimerStandsStill) {
  BrickGame play;
  startPlaying(play);
  play.frames(30);  // of the 64 before the first timer step
  ASSERT_EQ(cellOf(play), (Cell{6, 8}));
  play.game->PauseGame();
  // Compared exactly later on: at time scale 0 each frame adds nothing.
  const double pausedAt = play.engine->time().time;
  play.holdKey(Key::Left);
  play.holdKey(Key::Up);
  // More than three times the 64 frames of a timer step, with both arrows down, so a timer or a
  // hold that ran on would show.
  play.frames(200);
  EXPECT_EQ(cellOf(play), (Cell{6, 8}));
  EXPECT_EQ(play.engine->time().time, pausedAt);
  // Let go before the resume, or the held arrows would move the piece and the count below would
  // not measure the timer.
  play.releaseKey(Key::Left);
  play.releaseKey(Key::Up);
  play.frames(1);

  play.game->ResumeGame();
  int frames = 0;
  // The limit makes a timer that never fires fail the count instead of looping for ever.
  while (cellOf(play) == (Cell{6, 8}) && frames < 100) {
    play.frames(1);
    ++frames;
  }
  // 30 frames before the pause and 34 after it make 64; a timer restarted by the pause would need
  // the full 64 again.
  EXPECT_EQ(frames, 34);  // the rest of the 64
  EXPECT_EQ(cellOf(play), (Cell{6, 9}));
}

TEST(BrickPause, AnArrowHeldWhenFocusIsLostIsNotHeldAfterwardsAndANewPressMovesAtOnce) {
  BrickGame play;
  startPlaying(play);
  // With the timer out of the way only the arrow can move the piece.
  play.game->fallSpeed = 1000;
  play.holdKey(Key::Left);
  play.frames(4);
  ASSERT_EQ(cellOf(play), (Cell{5, 8}));
  // The test never releases the arrow, so it is the loss of focus that has to end the hold.
  play.engine->notifyFocus(false);
  play.frames(1);
  expectPaused(play, true);
  play.engine->notifyFocus(true);
  play.frames(1);
  play.pressOn(kResumeButton);
  play.frames(1);
  play.releasePointer();
  expectPaused(play, false);
  // Long enough for several repeats, had the arrow still counted as held.
  play.frames(40);
  EXPECT_EQ(cellOf(play), (Cell{5, 8}));  // not held any more

  play.holdKey(Key::Left);
  play.frames(1);
  EXPECT_EQ(cellOf(play), (Cell{4, 8}));
}

// The release falls wholly inside the pause, while the piece takes no input. Were it missed, the
// next press would pass for the old hold and wait instead of moving.
TEST(BrickPause, AnArrowLetGoDuringAPauseIsLetGoForThePieceSoTheNextPressMovesAtOnce) {
  BrickGame play;
  startPlaying(play);
  play.game->fallSpeed = 1000;
  play.holdKey(Key::Left);
  play.frames(4);
  ASSERT_EQ(cellOf(play), (Cell{5, 8}));
  play.pressOn(kPauseButton);
  play.frames(1);
  play.releasePointer();
  play.releaseKey(Key::Left);
  play.frames(5);
  play.pressOn(kResumeButton);
  play.frames(1);
  play.releasePointer();
  // The piece gets a running frame with the arrow up before the new press.
  play.frames(1);
  expectPaused(play, false);

  play.holdKey(Key::Left);
  play.frames(1);
  // One cell from x = 5, on the first frame of the press.
  EXPECT_EQ(cellOf(play), (Cell{4, 8}));
}

}  // namespace
