// The app's frames on a screen: a frame is presented only when its picture is not already
// there. Whatever the player does, after every frame the screen shows exactly what that frame
// built, and a screen standing still (a menu, a board waiting for the player, a paused game)
// presents nothing at all.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_engine.h"
#include "app/headless/headless_protocol.h"
#include "app/tick.h"
#include "engine/render/draw_list.h"

namespace {

using engine::DrawList;
using engine::TextureStore;

// A screen that keeps what was presented on it, with the versions of the textures it drew.
class Screen final : public engine::Platform {
 public:
  DrawList shown;
  std::vector<uint32_t> versions;
  int presents = 0;
  bool kept = false;  // what showsLastPresented answers

  engine::Vec2 screenSize() const override { return {540, 960}; }
  bool pumpEvents(engine::Engine&) override { return true; }
  void present(const DrawList& list, const TextureStore& textures) override {
    shown = list;
    versions = versionsOf(list, textures);
    ++presents;
    kept = true;
  }
  bool showsLastPresented() const override { return kept; }
  bool saveScreenshot(const std::string&) override { return false; }
  bool startAudio(engine::Mixer&) override { return false; }
  void stopAudio() override {}
  engine::SystemServices services() const override { return {}; }
  engine::Calendar calendar() const override { return {}; }
  std::string preferencePath() const override { return ""; }

  static std::vector<uint32_t> versionsOf(const DrawList& list, const TextureStore& textures) {
    std::vector<uint32_t> out;
    for (const engine::DrawCommand& command : list.commands) out.push_back(textures.version(command.texture));
    return out;
  }
};

template <class T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool samePicture(const DrawList& a, const DrawList& b) {
  if (!(a.clearColor == b.clearColor) || !sameBits(a.vertices, b.vertices) || !sameBits(a.indices, b.indices) ||
      a.commands.size() != b.commands.size())
    return false;
  for (size_t i = 0; i < a.commands.size(); ++i)
    if (a.commands[i].texture != b.commands[i].texture || a.commands[i].firstIndex != b.commands[i].firstIndex ||
        a.commands[i].indexCount != b.commands[i].indexCount)
      return false;
  return true;
}

app::Options headlessOptions() {
  app::Options options;
  options.headless = true;
  options.assetRoot = TILVORA_ASSET_DIR;
  return options;
}

// The game driven by the automation protocol, its frames presented on a Screen, every frame
// checked: the screen shows what the frame built.
class WatchedGame {
 public:
  WatchedGame()
      : game_(app::makeHeadlessGame(headlessOptions())),
        session_(*game_.platform, game_.platform->input(), *game_.engine, *game_.ads, 1.0 / 60,
                 [this](const std::string& line) { answers_ << line << std::endl; }) {
    auto present = app::presenterFor(screen, *game_.engine);
    game_.engine->setPresenter([this, present](const DrawList& list) {
      present(list);
      ++frames;
      const bool shows = samePicture(screen.shown, list) &&
                         screen.versions == Screen::versionsOf(list, game_.engine->textures());
      if (!shows) ++framesMissed;
    });
  }
  // Runs the script's commands; false when one failed.
  bool run(const std::string& script) {
    std::istringstream lines(script);
    return session_.run(lines);
  }
  engine::Engine& engine() { return *game_.engine; }

  Screen screen;
  int frames = 0;
  int framesMissed = 0;  // frames after which the screen did not show what they built

 private:
  app::HeadlessGame game_;
  std::ostringstream answers_;
  app::HeadlessSession session_;
};

// The script that starts a game of `scene`, whose mode flag is `flag`, the terms agreed to and
// the mode's first-game hints seen (a hint's banner goes by itself, a change on screen).
std::string playing(const std::string& scene, const std::string& flag) {
  std::string script = "setting AgreeCount 1\nsetting HintsShown_" + scene + " 7\n";
  for (const char* mode : {"Global_BrickInv_Game_Bool", "Global_Block_8_8_Game_Bool", "Global_Block_10_10_Game_Bool",
                           "Global_Block_12_12_Game_Bool"})
    script += std::string("flag ") + mode + (mode == flag ? " true\n" : " false\n");
  return script + "load " + scene + "\n";
}
const std::string kBlock = playing("Block_8_8", "Global_Block_8_8_Game_Bool");
const std::string kBrick = playing("BrickInv_12_18", "Global_BrickInv_Game_Bool");

TEST(ShownFrames, AScreenStandingStillPresentsNothing) {
  struct Case {
    const char* what;
    std::string script;
  };
  const Case cases[] = {
      {"the main menu", "setting AgreeCount 1\nload MainMenu\nstep 180\n"},
      {"the terms panel over the main menu", "load MainMenu\nstep 180\n"},
      {"the mode menu", "setting AgreeCount 1\nload MainMenu\nstep 60\nclick b_mode_menu_gr\nstep 180\n"},
      {"a block board waiting for its first piece", kBlock + "step 180\n"},
      {"a paused Ascendo game", kBrick + "step 60\nclick b_pause\nstep 180\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WatchedGame game;
    ASSERT_TRUE(game.run(c.script));
    ASSERT_GT(game.screen.presents, 0);
    const int presented = game.screen.presents;
    game.run("step 600\n");
    EXPECT_EQ(game.screen.presents, presented) << "ten seconds of a screen standing still";
    EXPECT_EQ(game.framesMissed, 0);
  }
}

TEST(ShownFrames, APictureLostIsDrawnAgainOnce) {
  WatchedGame game;
  game.run("setting AgreeCount 1\nload MainMenu\nstep 180\n");
  const int presented = game.screen.presents;
  game.screen.kept = false;  // the window was uncovered
  game.run("step 60\n");
  EXPECT_EQ(game.screen.presents, presented + 1);
}

TEST(ShownFrames, AnAnimationIsDrawnEveryFrame) {
  WatchedGame game;
  // Eight one-cell pieces dragged into the bottom row (each deal: three of them, unturned):
  // the row's clear moves on every frame.
  std::string script = kBlock + "draws";
  for (int deal = 0; deal < 3; ++deal) script += " 0 0 0 6 6 6 2 3 4";
  script += "\nstep 60\n";
  const char* slots[] = {"0.9", "3.5", "6.1"};
  for (int x = 0; x < 8; ++x)
    script += std::string("step 5\npointer down ") + slots[x % 3] + " -2.98\nstep\npointer move " +
              std::to_string(x) + " -3.5\nstep\npointer up " + std::to_string(x) + " -3.5\n";
  ASSERT_TRUE(game.run(script));
  const int presented = game.screen.presents;
  game.run("step 12\n");
  EXPECT_EQ(game.screen.presents, presented + 12);
  EXPECT_EQ(game.framesMissed, 0);
}

// Random play on every kind of screen: presses, drags and releases anywhere, the arrow keys,
// the buttons, the app paused and resumed; whatever changes, the screen never misses it.
TEST(ShownFrames, WhateverThePlayerDoesTheScreenShowsEachFramesPicture) {
  const std::string scenes[] = {kBlock, playing("Block_12_12", "Global_Block_12_12_Game_Bool"), kBrick};
  const char* buttons[] = {"b_pause", "b_resume", "b_sound_gr", "b_home_gr"};
  const char* keys[] = {"left", "right", "up", "down"};
  for (unsigned seed = 1; seed <= 3; ++seed) {
    for (const std::string& scene : scenes) {
      SCOPED_TRACE(scene + "seed " + std::to_string(seed));
      std::mt19937 random(seed);
      auto between = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
      WatchedGame game;
      std::string script = scene + "step 30\n";
      for (int event = 0; event < 150; ++event) {
        std::ostringstream line;
        const float x = between(-5, 5), y = between(-9, 9);
        switch (random() % 8) {
          case 0: line << "pointer down " << x << " " << y; break;
          case 1:
          case 2: line << "pointer move " << x << " " << y; break;
          case 3: line << "pointer up " << x << " " << y; break;
          case 4: line << "key " << (random() % 2 ? "down " : "up ") << keys[random() % 4]; break;
          case 5: line << "click " << buttons[random() % 4]; break;
          case 6: line << (random() % 2 ? "app pause" : "app resume"); break;
          default: line << "step " << random() % 40; break;
        }
        script += line.str() + "\nstep " + std::to_string(random() % 4) + "\n";
      }
      game.run(script);
      EXPECT_GT(game.frames, 300);
      EXPECT_LT(game.screen.presents, game.frames) << "some frames stood still";
      EXPECT_EQ(game.framesMissed, 0);
    }
  }
}

}  // namespace
