// The first games' hints: each shows at its moment in the first game of a mode, is kept so
// that it never shows again in that mode, waits for its own moment in another mode, goes at
// the next touch or by itself, and takes no press from the game.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/text_label.h"
#include "game/hints/hint_moments.h"
#include "game/modes/run_state.h"
#include "support/block_fixture.h"
#include "support/brick_fixture.h"

namespace {

using testing_support::BlockGame;
using testing_support::BrickGame;

const char* const kDrag = "Drag a piece from the tray\nand drop it on the board.";
const char* const kRowsAndColumns = "A full row or column clears.\nNothing falls into the gap.";
const char* const kControls = "Move, push up and turn the piece\nwith the buttons or the arrow keys.";
const char* const kFullRows = "A full row clears, and the\nrows under it move up.";
const char* const kLineFeed = "Five landings without a clear\nbring a new line in at the top.";

// The hint on screen, "" when none is.
std::string shownHint(engine::Engine& engine) {
  const engine::GameObject* text = engine.world().find("hint_text");
  return text && text->activeInHierarchy() ? text->getComponent<engine::TextLabel>()->text : "";
}

// A block game whose first tray is three single cells, the bottom row filled but for (0, 0).
void loadReadyToClear(BlockGame& play, const std::string& scene) {
  play.prepare(scene);
  play.queueDeal({0, 0, 0}, {"Bl_Tet_I_1", "Bl_Tet_I_1", "Bl_Tet_I_1"}, {1, 1, 1});
  play.load(scene);
  const int size = scene == "Block_8_8" ? 8 : 10;
  for (int x = 1; x < size; ++x) play.fill({x, 0});
}

TEST(GameHints, EachBlockHintShowsAtItsMomentOnceAModeAndWaitsForItsMomentInTheNextMode) {
  BlockGame play;
  loadReadyToClear(play, "Block_8_8");
  EXPECT_EQ(shownHint(*play.engine), kDrag);
  play.drop(play.piece(0), {0, 0});
  play.frames(1);
  EXPECT_EQ(shownHint(*play.engine), kRowsAndColumns);
  EXPECT_EQ(play.engine->settings().getInt(game::HintsShownKey("Block_8_8")), 3);

  // The same mode again: the game is the same, its hints are not.
  loadReadyToClear(play, "Block_8_8");
  play.drop(play.piece(0), {0, 0});
  play.frames(1);
  EXPECT_EQ(shownHint(*play.engine), "");

  // Another mode: its first hint at its start, its clear hint only at its first clear.
  loadReadyToClear(play, "Block_10_10");
  EXPECT_EQ(shownHint(*play.engine), kDrag);
  play.frames(1000);
  EXPECT_EQ(shownHint(*play.engine), "") << "a banner goes by itself";
  play.drop(play.piece(0), {5, 5});
  play.frames(60);
  EXPECT_EQ(shownHint(*play.engine), "") << "no clear yet";
  play.drop(play.piece(1), {0, 0});
  play.frames(1);
  EXPECT_EQ(shownHint(*play.engine), kRowsAndColumns);
}

TEST(GameHints, ABannerGoesAtTheNextTouchAndThePressStillTakesThePiece) {
  BlockGame play;
  loadReadyToClear(play, "Block_8_8");
  ASSERT_EQ(shownHint(*play.engine), kDrag);
  play.dropWithPointer(play.piece(0), {0, 0});
  EXPECT_EQ(play.slot(0), nullptr) << "the press under the banner took the piece, which was placed";
  play.frames(30);
  EXPECT_EQ(shownHint(*play.engine), kRowsAndColumns);
  play.engine->rawInput().press();
  play.frames(1);
  EXPECT_EQ(shownHint(*play.engine), "");
}

// Ascendo: its controls at the first piece; then either the line fed in after five landings
// without a clear, or a row cleared, each with its own hint, once.
TEST(GameHints, AscendoTellsWhatALineFedInAndAClearedRowCameFrom) {
  struct Case {
    const char* name;
    bool clear;  // the fifth landing clears a row
    const char* hint;
    int stored;
  };
  const Case cases[] = {
      {"five landings without a clear", false, kLineFeed, 1 | 4},
      {"a row cleared", true, kFullRows, 1 | 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BrickGame play;
    play.prepare();
    play.load();
    play.waitForPiece();
    EXPECT_EQ(shownHint(*play.engine), kControls);
    play.game->fallSpeed = 1000;
    play.game->tetrominoLandCount = 4;
    if (c.clear) play.settleRow(17);
    else play.settle({4, 17});
    play.landWithoutAPiece();
    play.frames(40);  // the after-landing wait, then the row pass
    EXPECT_EQ(play.game->tetrominoLandCount, 0);
    EXPECT_EQ(shownHint(*play.engine), c.hint);
    EXPECT_EQ(play.engine->settings().getInt(game::HintsShownKey("BrickInv_12_18")), c.stored);
  }
}

TEST(GameHints, AscendoMatch3HasNoLineToExplainAndKeepsItsHintsApart) {
  BrickGame play;
  play.prepare({.match3 = true, .classic = true});
  play.load();
  play.waitForPiece();
  EXPECT_EQ(shownHint(*play.engine), kControls);
  EXPECT_EQ(play.engine->settings().getInt(game::HintsShownKey("BrickInv_12_18_Match3")), 1);
  EXPECT_EQ(play.engine->settings().getInt(game::HintsShownKey("BrickInv_12_18")), 0);
}

}  // namespace
