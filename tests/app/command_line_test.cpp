// The command line: the seed of the game's random source at launch (fixed by --seed, 1 headless
// so that scripts replay exactly, fresh at every desktop launch for new deals each time), and
// the flags that go with one mode only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

std::variant<app::Options, std::string> parse(std::vector<std::string> args) {
  args.insert(args.begin(), "tilvora");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  return app::parseCommandLine(int(argv.size()), argv.data());
}

app::Options parsed(const std::vector<std::string>& args) {
  auto result = parse(args);
  EXPECT_TRUE(std::holds_alternative<app::Options>(result)) << std::get<std::string>(result);
  return std::get<app::Options>(result);
}

TEST(Seed, GivenOnTheCommandLineItIsTheSeedHeadlessAndOnTheDesktop) {
  struct Case {
    std::vector<std::string> args;
    uint64_t seed;
  };
  const Case cases[] = {
      {{"--seed", "42"}, 42},
      {{"--headless", "--seed", "42"}, 42},
      {{"--seed", "0"}, 0},
      {{"--seed", "18446744073709551615"}, 18446744073709551615u},
      {{"--headless"}, 1},
      {{"--headless", "--scene", "Block_8_8"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const app::Options options = parsed(c.args);
    EXPECT_EQ(app::chooseSeed(options), c.seed);
    EXPECT_EQ(app::chooseSeed(options), c.seed) << "the same every time";
  }
}

TEST(Seed, WithoutOneEveryDesktopLaunchTakesAFreshSeed) {
  const app::Options options = parsed({"--size", "540x960"});
  EXPECT_FALSE(options.seed.has_value());
  // 64 bits from the system's entropy: two of three launches with the same seed, or three with
  // an empty high half, would be a fault, not chance.
  const uint64_t seeds[] = {app::chooseSeed(options), app::chooseSeed(options), app::chooseSeed(options)};
  EXPECT_NE(seeds[0], seeds[1]);
  EXPECT_NE(seeds[1], seeds[2]);
  EXPECT_NE(seeds[0], seeds[2]);
  EXPECT_NE((seeds[0] | seeds[1] | seeds[2]) >> 32, 0u);
}

TEST(Seed, ASeedThatIsNotAWholeNumberIsRefused) {
  for (const char* bad : {"-1", "1.5", "x", "18446744073709551616", ""}) {
    SCOPED_TRACE(bad);
    auto result = parse({"--seed", bad});
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_EQ(std::get<std::string>(result), "--seed needs a whole number");
  }
}

// A flag of the other mode is refused by name, never ignored: a screenshot asked for headless
// would not be written while the run said it succeeded.
TEST(CommandLine, AFlagOfTheOtherModeIsRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--headless", "--screenshot", "a.png"}, "--screenshot goes with a window"},
      {{"--dt", "0.5"}, "--dt goes with --headless"},
      {{"--frames", "2", "--dt", "0.5"}, "--dt goes with --headless"},
      {{"--headless", "--frames", "2"}, "--frames goes with a window"},
      {{"--script", "s.txt"}, "--script goes with --headless"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    auto result = parse(c.args);
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_EQ(std::get<std::string>(result).rfind(c.error, 0), 0u) << std::get<std::string>(result);
  }
  EXPECT_EQ(parsed({"--headless", "--dt", "0.5"}).dt, 0.5);
  EXPECT_EQ(parsed({"--screenshot", "a.png"}).frames, 1);
}

// The first scene is a scene's name, as the protocol's load takes it, in a window as headless:
// a path would start the game on a file outside its assets.
TEST(FirstScene, OnlyASceneNameIsTaken) {
  EXPECT_EQ(parsed({"--scene", "Block_8_8"}).scene, "Block_8_8");
  for (const char* bad : {"../../elsewhere/x", "/tmp/x", "prefab/ModeMenu", "Main Menu", "MainMenu.json", ""})
    for (const bool headless : {false, true}) {
      std::vector<std::string> args = {"--scene", bad};
      if (headless) args.push_back("--headless");
      auto result = parse(args);
      ASSERT_TRUE(std::holds_alternative<std::string>(result)) << bad;
      EXPECT_NE(std::get<std::string>(result).find("scene NAME"), std::string::npos) << std::get<std::string>(result);
    }
}

}  // namespace
