// The way from a game's end to its game over screen, with a second game on the same settings
// file: the final score goes to the screen within the run, whatever the other game writes.
#include "game/game_over/game_over_hand_over.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/storage/settings_store.h"
#include "game/game_over/game_over_controller.h"
#include "support/block_fixture.h"
#include "support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BlockGame;

// A game of 8 x 8 on the settings file at `path`, its board full.
struct GameOnFile {
  GameOnFile(const std::string& path) {
    play.engine = testing_support::makeEngineWith(engine::SettingsStore::open(path, warnings));
    play.prepare();
    play.load();
  }
  void end(int score) {
    play.game->score = score;
    for (int y = 0; y < play.game->gridHeight(); ++y)
      for (int x = 0; x < play.game->gridWidth(); ++x) play.fill({x, y});
    play.game->startSequence(play.game->CheckSpawnInstances_Coroutine());
  }
  std::ostringstream warnings;
  BlockGame play;
};

TEST(GameOverHandOver, ASecondGameOnTheSameFileLeavesTheFirstOnesScoreAndBest) {
  const fs::path folder = fs::temp_directory_path() / ("tilvora-hand-over-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string path = (folder / "settings.db").string();
  {
    GameOnFile first(path), second(path);
    first.end(321);
    first.play.frames(60);  // its score stored, its game over screen still to come
    first.play.engine->settings().waitForWriter();
    second.play.load();     // meanwhile another game starts, on the same file: ScoreTmp is 0 there
    second.play.frames(1);
    second.play.engine->settings().waitForWriter();

    int frames = 0;
    while (first.play.engine->sceneName() != "GameOver" && ++frames < 1200) first.play.frames(1);
    first.play.frames(1);
    auto* screen = first.play.engine->world().findObjectOfType<game::GameOverController>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->score_GameOver_Text->text, "321");
    EXPECT_EQ(screen->hiScore_GameOver_Text->text, "321");
    EXPECT_TRUE(screen->kubok_new_best->activeInHierarchy());
  }
  std::ostringstream quiet;
  EXPECT_EQ(engine::SettingsStore::open(path, quiet)->getInt("Block_8_8_HiScore"), 321);
  fs::remove_all(folder);
}

}  // namespace
