// How a daily game ends: the figures over the fade and the game over screen say what it came
// to in the best's place ("Daily result" and the streak, then "Practice" and the date's result),
// never a new best, and the mode's best stays as it was; the share is the daily game's own text;
// Play again plays the date's game again, as practice; and once another game follows, its
// game over and share are that game's again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "build_settings.h"
#include "engine/render/text_label.h"
#include "game/block/block_in_game.h"
#include "game/daily/daily_game.h"
#include "game/menus/push_button.h"
#include "game/modes/settings_keys.h"
#include "platform/headless/simulated_calendar.h"
#include "support/block_fixture.h"

namespace {

using testing_support::BlockGame;

const std::string kCommon =
    std::string(".\nGet the Tilvora app from the link below. \nCheers\n\n") + build_settings::kStoreWebUrl;

std::string text(engine::Engine& engine, const std::string& name) {
  engine::GameObject* object = engine.world().find(name, true);
  if (!object) throw std::logic_error("no object " + name + " in " + engine.sceneName());
  return object->getComponent<engine::TextLabel>()->text;
}

bool shown(engine::Engine& engine, const std::string& name) {
  engine::GameObject* object = engine.world().find(name, true);
  return object && object->activeInHierarchy();
}

// Runs frames until `done`, with a limit far past the ten seconds a game over takes.
void until(BlockGame& play, const std::function<bool()>& done) {
  for (int n = 0; n < 2000 && !done(); ++n) play.frames(1);
  ASSERT_TRUE(done());
}

void click(BlockGame& play, const std::string& name) {
  engine::GameObject* object = play.engine->world().find(name);
  ASSERT_NE(object, nullptr) << name;
  object->getComponent<game::PushButton>()->Click();
  play.frames(2);
}

// The block game of the scene now, ended with `score` on a full board; returns once the fade
// shows its figures.
void endGame(BlockGame& play, int score) {
  play.game = play.engine->world().findObjectOfType<game::BlockInGame>();
  ASSERT_NE(play.game, nullptr);
  play.frames(70);
  play.game->score = score;
  for (int y = 0; y < play.game->gridHeight(); ++y)
    for (int x = 0; x < play.game->gridWidth(); ++x) play.fill({x, y});
  play.game->startSequence(play.game->CheckSpawnInstances_Coroutine());
  until(play, [&] { return shown(*play.engine, "gameover_figures"); });
}

// The share's text; its subject and chooser are the daily game's own after a daily game.
std::string share(BlockGame& play, bool daily) {
  click(play, "b_share_gr");
  const std::vector<engine::ShareRequest> shares = play.engine->system().takeShares();
  if (shares.size() != 1) throw std::logic_error("no single share");
  EXPECT_EQ(shares[0].subject, daily ? "My Tilvora daily game" : "I challenge you to beat my high score in Tilvora");
  EXPECT_EQ(shares[0].chooserTitle, daily ? "Share your daily game" : "Share your high score");
  return shares[0].text;
}

TEST(DailyGameOver, SaysWhatTheGameCameToSharesItAndPlaysTheDateAgainAsPractice) {
  BlockGame play;
  // 2027-01-04 is an 8 x 8 game at Hard; the mode's own best is 5000.
  play.engine->setCalendar(
      platform::simulatedCalendarFrom(game::DateStartSeconds(*game::DateFromText("2027-01-04")) + 3600, 0));
  play.engine->settings().setInt(game::keys::kBlock_8_8_HiScore, 5000);
  play.engine->settings().setInt(game::keys::kDailyStreak, 2);
  play.engine->settings().setString(game::keys::kDailyStreakLast, "2027-01-03");
  game::PlayDailyGame(*play.engine);
  play.frames(1);
  ASSERT_EQ(play.engine->sceneName(), "Block_8_8");

  struct Ending {
    int score;
    const char* fadeMark;
    const char* fadeCaption;
    const char* fadeFigure;
    const char* caption;
    const char* line;
    const char* modeLabel;
    const char* share;
  };
  const Ending endings[] = {
      {6000, "Daily result", "Streak", "3 days", "Daily result", "Streak: 3 days", "8 x 8 · Plain · Daily: Hard",
       "Tilvora daily 2027-01-04 · 8 x 8 Plain, Hard: 6000 points · streak 3 days"},
      {7000, "Practice", "Today's result", "6000", "Practice", "Today's result: 6000",
       "8 x 8 · Plain · Daily practice: Hard", "Tilvora daily 2027-01-04 · 8 x 8 Plain, Hard: 7000 points · streak 3 days"},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.fadeMark);
    endGame(play, e.score);
    EXPECT_EQ(text(*play.engine, "end_score"), std::to_string(e.score));
    EXPECT_EQ(text(*play.engine, "end_new_best_text"), e.fadeMark);
    EXPECT_EQ(text(*play.engine, "end_best_caption"), e.fadeCaption);
    EXPECT_EQ(text(*play.engine, "end_best"), e.fadeFigure);
    until(play, [&] { return play.engine->sceneName() == "GameOver"; });
    play.frames(2);
    EXPECT_FALSE(shown(*play.engine, "kubok_new_best"));
    EXPECT_FALSE(shown(*play.engine, "score_gr"));
    EXPECT_TRUE(shown(*play.engine, "daily_ending"));
    EXPECT_EQ(text(*play.engine, "daily_caption"), e.caption);
    EXPECT_EQ(text(*play.engine, "daily_line"), e.line);
    EXPECT_EQ(text(*play.engine, "mode_label"), e.modeLabel);
    EXPECT_EQ(play.engine->settings().getInt(game::keys::kBlock_8_8_HiScore), 5000) << "the mode's best";
    EXPECT_EQ(share(play, true), e.share + kCommon);
    click(play, "block_button_retry");
    ASSERT_EQ(play.engine->sceneName(), "Block_8_8");
    ASSERT_NE(game::DailyGameInPlay(*play.engine), nullptr);
    EXPECT_EQ(text(*play.engine, "mode_label"), "8 x 8 · Plain · Daily practice: Hard");
  }

  // The practice game under way is kept: the daily screen offers to continue it, and once that
  // slot is empty, practice.
  play.engine->loadSceneNow("Daily");
  play.frames(1);
  EXPECT_EQ(text(*play.engine, "b_daily_play_gr/idle/label"), "Continue");
  play.engine->settings().setString(game::keys::kKeptDaily, "");
  play.engine->loadSceneNow("Daily");
  play.frames(1);
  EXPECT_EQ(text(*play.engine, "b_daily_play_gr/idle/label"), "Practice");

  // The main menu ends daily play: the next game is the player's own, and ends as one.
  play.engine->loadSceneNow("MainMenu");
  play.frames(2);
  play.engine->loadSceneNow("Block_8_8");
  play.frames(2);
  EXPECT_EQ(text(*play.engine, "mode_label"), "8 x 8 · Plain · Hard");
  endGame(play, 6500);
  until(play, [&] { return play.engine->sceneName() == "GameOver"; });
  play.frames(2);
  EXPECT_TRUE(shown(*play.engine, "kubok_new_best"));
  EXPECT_FALSE(shown(*play.engine, "daily_ending"));
  EXPECT_EQ(share(play, false), "I challenge you to beat my high score in Tilvora. My HiScore in Block 8x8 is 6500" + kCommon);
}

}  // namespace
