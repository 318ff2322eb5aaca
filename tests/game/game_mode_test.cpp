// The mode flags: set operations, both fallbacks, the restart choice, best-score keys and the
// difficulty marker.
#include <gtest/gtest.h>

#include "game/modes/game_mode.h"
#include "support/mode_flags.h"
#include "support/test_engine.h"

namespace {

using Flags = testing_support::ModeFlags;
using testing_support::operator<<;

using game::GameMode;

// The engine is declared before the mode because members are built in order and the component is
// made inside that engine's world. The reference lives only as long as the engine does, so a test
// on this fixture must not replace the engine. Flags are written and read through the engine
// rather than through the component, which lets the tests check operations on the component and
// free functions on the engine in the same way.
struct GameModeTest : ::testing::Test {
  std::unique_ptr<engine::Engine> engine = testing_support::makeEngine();
  GameMode& mode = engine->world().createObject("GameMode").addComponent<GameMode>();

  void set(const Flags& flags) { testing_support::setModeFlags(*engine, flags); }
  Flags current() { return testing_support::currentModeFlags(*engine); }
};

// The flags in a braced list run brick, 8, 10, 12, match3, classic, easy, hard. A type operation
// may touch only the first four, so match3 and easy, both on beforehand, must still be on
// afterwards.
TEST_F(GameModeTest, TypeSetOperationsSetTheirFlagAndClearTheOthersButNotTheVariant) {
  using Op = void (*)(GameMode&);
  struct Case {
    Op op;
    Flags expected;
  };
  const Case cases[] = {
      {[](GameMode& m) { m.Set_BrickInv_Game_Global_State(); }, {true, false, false, false, true, false, true, false}},
      {[](GameMode& m) { m.Set_Block_8_8_Game_Global_State(); }, {false, true, false, false, true, false, true, false}},
      {[](GameMode& m) { m.Set_Block_10_10_Game_Global_State(); }, {false, false, true, false, true, false, true, false}},
      {[](GameMode& m) { m.Set_Block_12_12_Game_Global_State(); }, {false, false, false, true, true, false, true, false}},
  };
  // All four types are on before each operation. Starting from none, an operation that set its own
  // flag but forgot to clear the other three would pass as well.
  for (const Case& c : cases) {
    set({true, true, true, true, true, false, true, false});
    c.op(mode);
    EXPECT_EQ(current(), c.expected);
  }
}

TEST_F(GameModeTest, DifficultySetOperationsLeaveExactlyOne) {
  using Op = void (*)(GameMode&);
  struct Case {
    Op op;
    bool classic, easy, hard;
  };
  const Case cases[] = {{[](GameMode& m) { m.Set_Classic_State(); }, true, false, false},
                        {[](GameMode& m) { m.Set_Easy_State(); }, false, true, false},
                        {[](GameMode& m) { m.Set_Hard_State(); }, false, false, true}};
  // Each operation runs from two starts: no flag at all shows that it turns its own difficulty on,
  // and all three difficulties on shows that it turns the other two off. The second start also has
  // 8 x 8 and match3 set.
  for (const Case& c : cases)
    for (const Flags& before : {Flags{}, Flags{false, true, false, false, true, true, true, true}}) {
      set(before);
      c.op(mode);
      // The expected flags begin as a copy of the start and differ only in the three difficulties,
      // so a change to the game type or the variant fails the comparison too.
      Flags expected = before;
      expected.classic = c.classic, expected.easy = c.easy, expected.hard = c.hard;
      EXPECT_EQ(current(), expected) << before;
    }
}

TEST_F(GameModeTest, DifficultyFallbackChoosesClassicOnlyForNoneOrAll) {
  struct Case {
    bool classic, easy, hard;
    bool expectClassic, expectEasy, expectHard;
  };
  // Two difficulties at once are not repaired: classic with easy stays classic with easy. Only
  // none and all three become classic alone.
  const Case cases[] = {
      {false, false, false, true, false, false}, {true, true, true, true, false, false},
      {false, true, false, false, true, false},  {false, false, true, false, false, true},
      {true, false, false, true, false, false},  {true, true, false, true, true, false},
      {false, true, true, false, true, true},
  };
  for (const Case& c : cases) {
    set({false, false, true, false, false, c.classic, c.easy, c.hard});
    mode.Check_Error_Game_Mode_Classic_Easy_Hard();
    EXPECT_EQ(current(), (Flags{false, false, true, false, false, c.expectClassic, c.expectEasy, c.expectHard}));
  }
}

TEST_F(GameModeTest, GameTypeFallbackTurnsNoneOrAllIntoThePlainBlockGameOnTenByTen) {
  struct Case {
    Flags before, after;
  };
  // The fallback drops the variant along with the types, so none with match3 and easy becomes 10 x
  // 10 with easy alone. One, two or three types count as a choice and pass through unchanged,
  // match3 included.
  const Case cases[] = {
      {{false, false, false, false, true, false, true, false}, {false, false, true, false, false, false, true, false}},
      {{true, true, true, true, true, false, false, true}, {false, false, true, false, false, false, false, true}},
      {{true, false, false, false, true, true, false, false}, {true, false, false, false, true, true, false, false}},
      {{false, true, false, true, true, false, true, false}, {false, true, false, true, true, false, true, false}},
      {{true, true, true, false, false, false, false, false}, {true, true, true, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    set(c.before);
    game::Check_Error_Global_Game_Mode(*engine);
    EXPECT_EQ(current(), c.after) << c.before;
  }
}

TEST_F(GameModeTest, MainMenuResetClearsTypeAndVariantButKeepsTheDifficulty) {
  set({false, true, false, false, true, false, false, true});
  game::Set_Global_GameMode_To_False(*engine);
  EXPECT_EQ(current(), (Flags{false, false, false, false, false, false, false, true}));
}

TEST_F(GameModeTest, BestScoreKeyComesFromTheGameTypeAndVariant) {
  struct Case {
    Flags flags;
    const char* key;
  };
  // Each row gives only the four types and the variant; the difficulties keep their defaults, and
  // the inner loop sets hard.
  const Case cases[] = {
      {{true, false, false, false, false}, "BrickInv_12_18_HiScore"},
      {{true, false, false, false, true}, "BrickInv_12_18_Match3_HiScore"},
      {{false, true, false, false, false}, "Block_8_8_HiScore"},
      {{false, true, false, false, true}, "Block_8_8_Match3_HiScore"},
      {{false, false, true, false, false}, "Block_10_10_HiScore"},
      {{false, false, true, false, true}, "Block_10_10_Match3_HiScore"},
      {{false, false, false, true, false}, "Block_12_12_HiScore"},
      {{false, false, false, true, true}, "Block_12_12_Match3_HiScore"},
      // A chain of tests in the order brick, 8, 10, 12: the first true flag decides.
      {{false, true, false, true, false}, "Block_8_8_HiScore"},
  };
  for (const Case& c : cases)
    for (bool hard : {false, true}) {  // the difficulty never enters the key
      Flags f = c.flags;
      f.hard = hard;
      set(f);
      EXPECT_EQ(game::BestScoreKey(*engine), c.key) << f;
    }
}

// This test stands outside the fixture and makes an engine for each case, so a scene request or a
// scene name from one case can't satisfy the next.
TEST(RestartChoice, LoadsTheSceneOfTheGameTypeWithVariantAndDifficultyKept) {
  struct Case {
    Flags flags;
    const char* scene;
  };
  const Case cases[] = {
      {{true, false, false, false, true, false, true, false}, "BrickInv_12_18"},
      {{false, true, false, false, false, true, false, false}, "Block_8_8"},
      {{false, false, true, false, true, false, false, true}, "Block_10_10"},
      {{false, false, false, true, false, true, false, false}, "Block_12_12"},
      {{false, false, false, false, true, false, true, false}, "Block_10_10"},  // after the fallback
  };
  for (const Case& c : cases) {
    auto engine = testing_support::makeEngine();
    testing_support::setModeFlags(*engine, c.flags);
    game::Check_Error_Global_Game_Mode(*engine);
    // The flags are compared with their state after the fallback, not with the row. In the last
    // row the fallback turns none with match3 and easy into 10 x 10 with easy, and the restart
    // must keep exactly that.
    Flags afterFallback = testing_support::currentModeFlags(*engine);
    game::Choose_Game_For_Restart(*engine);
    EXPECT_TRUE(engine->sceneLoadPending());
    EXPECT_EQ(testing_support::currentModeFlags(*engine), afterFallback);
    // The scene comes after the frame; these scenes may not exist yet, so look at the request.
    try {
      // The frame carries out the pending request. Loading may throw when the scene can't be
      // loaded, and the check below still needs the requested name to be in place by then.
      engine->frame(testing_support::kFrame);
    } catch (const std::exception&) {
    }
    EXPECT_EQ(engine->sceneName(), c.scene);
  }
}

TEST_F(GameModeTest, TheMarkerMovesToTheDifficultysPlaceAndIsParkedOnClose) {
  engine::GameObject& marker = engine->world().createObject("GameMode_marker");
  mode.GameMode_marker = marker.ref();
  struct Case {
    void (*op)(GameMode&);
    engine::Vec3 place;
  };
  // The three places differ only in y, in steps of 5: classic at 13.305, hard at 8.305, easy at
  // 3.305.
  const Case cases[] = {{[](GameMode& m) { m.Set_Classic_State(); }, {2.85f, 13.305f, -9.5f}},
                        {[](GameMode& m) { m.Set_Hard_State(); }, {2.85f, 8.305f, -9.5f}},
                        {[](GameMode& m) { m.Set_Easy_State(); }, {2.85f, 3.305f, -9.5f}}};
  for (const Case& c : cases) {
    c.op(mode);
    // The place is worked out from the flags at the time of this call, so the difficulty has to be
    // set first.
    mode.Marker_Move_to_Mode_Position();
    EXPECT_EQ(marker.position(), c.place);
  }
  // Parking also moves the marker off the last case's place, so the check with two flags can only
  // pass through a real move.
  mode.Marker_Move_to_Spawn_Position();
  EXPECT_EQ(marker.position(), (engine::Vec3{7, -15, -9.5f}));
  // With two flags set, the tests run Classic, Easy, Hard: the last true one wins.
  set({.classic = true, .hard = true});
  mode.Marker_Move_to_Mode_Position();
  EXPECT_EQ(marker.position(), (engine::Vec3{2.85f, 8.305f, -9.5f}));
  // With no difficulty at all the marker stays where it is.
  set({});
  mode.Marker_Move_to_Mode_Position();
  EXPECT_EQ(marker.position(), (engine::Vec3{2.85f, 8.305f, -9.5f}));
}

}  // namespace
