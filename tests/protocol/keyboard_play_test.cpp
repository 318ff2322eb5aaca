// Whole games played by the protocol's keys alone: the block game picked, moved and dropped by
// 1 to 3, Tab, the arrows, Enter and Space, with Escape putting a piece back and a drop where the
// piece does not fit sending it back; Ascendo pushed to the top by Space.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "headless_run.h"

namespace {

using nlohmann::json;
using protocol_test::runScript;
using protocol_test::ScriptRun;

std::string tap(const std::string& key, int times = 1) {
  std::string script;
  for (int i = 0; i < times; ++i) script += "key down " + key + "\nstep\nkey up " + key + "\nstep\n";
  return script;
}

// The filled cells of a dump's board, as (x, y).
std::vector<std::pair<int, int>> filled(const json& state) {
  std::vector<std::pair<int, int>> cells;
  const json& rows = state["board"]["cells"];
  for (int y = 0; y < int(rows.size()); ++y)
    for (int x = 0; x < int(rows[y].size()); ++x)
      if (rows[y][x].get<int>() != 0) cells.emplace_back(x, y);
  std::sort(cells.begin(), cells.end());
  return cells;
}

TEST(KeyboardPlay, ABlockGameByKeysToItsGameOver) {
  // Three one-cell pieces, then a one-cell piece and two 3 x 3 squares (Classic's 6 and 5). One
  // cell on (2, 2), (5, 2), (2, 5) and (5, 5) leaves no 3 x 3 space on the 8 x 8 board.
  const std::string script =
      "flag isSound true\nload Block_8_8\ndraws 0 0 0 6 6 6 2 3 4\nstep 2\n" +
      tap("1") + tap("left", 2) + tap("down", 2) +  // held first over (4, 4)
      "query landingPreview/landing_mark\n" + tap("enter") + "dump\n" +
      tap("tab") + "dump\n" + tap("escape") + "dump\n" +  // Tab picks the next, Escape puts it back
      tap("2") + tap("right", 3) + tap("space") + tap("3") + tap("up", 3) + tap("left", 3) +
      "draws 0 0 0 6 5 5 2 3 4\n" + tap("enter") +  // the next deal, as the tray empties
      tap("3") + tap("enter") + "dump\n" +  // a square on (2, 5) does not fit
      tap("1") + tap("right", 3) + tap("enter") + "dump\nwait 15\ndump\n";
  ScriptRun run = runScript(script);
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.answers.size(), 7u);

  const json& preview = run.answers[0];
  EXPECT_TRUE(preview["found"].get<bool>());
  EXPECT_EQ(preview["x"], 2.0);
  EXPECT_EQ(preview["y"], 2.0);

  const json& first = run.answers[1];
  EXPECT_EQ(filled(first), (std::vector<std::pair<int, int>>{{2, 2}}));
  EXPECT_EQ(first["block"]["score"], 15);
  EXPECT_EQ(first["sounds"], json::array({"Block_move"}));

  const json& picked = run.answers[2];  // held where the last piece was dropped
  EXPECT_EQ(picked["block"]["tray"][0]["x"], 2.0);
  EXPECT_EQ(picked["block"]["tray"][0]["y"], 2.0);
  const json& putBack = run.answers[3];
  EXPECT_NE(putBack["block"]["tray"][0]["y"], 2.0);
  EXPECT_EQ(putBack["scene"], "Block_8_8");  // Escape went to the piece, not to the leave question
  EXPECT_FALSE(putBack["labels"].contains("heading"));
  EXPECT_TRUE(putBack["sounds"].empty());

  const json& misfit = run.answers[4];
  EXPECT_EQ(filled(misfit), (std::vector<std::pair<int, int>>{{2, 2}, {2, 5}, {5, 2}}));
  EXPECT_EQ(misfit["sounds"], json::array({"Block_move", "Block_move", "Block_badMove"}));
  ASSERT_EQ(misfit["block"]["tray"].size(), 3u);
  EXPECT_EQ(misfit["block"]["tray"][2]["name"], "Bl_Tet_O_3");
  EXPECT_LT(misfit["block"]["tray"][2]["y"].get<double>(), -1.0);  // back in the tray, under the board

  const json& last = run.answers[5];
  EXPECT_EQ(filled(last).size(), 4u);
  EXPECT_EQ(last["block"]["movesCount"], 0);
  EXPECT_FALSE(last["block"]["running"].get<bool>());
  const json& over = run.answers[6];
  EXPECT_EQ(over["scene"], "GameOver");
  EXPECT_EQ(over["settings"]["ScoreTmp"], 60);
}

TEST(KeyboardPlay, SpacePushesAscendosPieceToTheTopAsAHeldPushDoesUntilTheGameOver) {
  // Classic deals "Bl_Tet_I_4" for 9: each enters lying on the bottom row and rises 17 rows.
  const std::string start = "step 2\nclick b_agree_gr\nstep 2\nflag isSound true\ndraws 9 1 9 2\n"
                            "click b_play_brickInv_gr\nstep 10\ndump\n";
  ScriptRun held = runScript(start + "key down up\nwait 1\nkey up up\nstep\ndump\n");
  ScriptRun pushed = runScript(start + tap("space") + "dump\n" + "wait 1\n" +
                               "key down space\nwait 60\nkey up space\n" + tap("space", 200) + "wait 10\ndump\n");
  ASSERT_EQ(held.status, 0);
  ASSERT_EQ(pushed.status, 0);
  ASSERT_EQ(pushed.answers.size(), 3u);
  const json& heldSounds = held.answers[1]["sounds"];
  const json& pushSounds = pushed.answers[1]["sounds"];
  EXPECT_EQ(std::count(pushSounds.begin(), pushSounds.end(), "Brick_move"), 17);
  EXPECT_EQ(pushSounds.back(), "Brick_land");
  // The same moves and sounds a held push makes up to the landing.
  json heldToLanding = json::array();
  for (const json& s : heldSounds) {
    heldToLanding.push_back(s);
    if (s == "Brick_land") break;
  }
  EXPECT_EQ(pushSounds, heldToLanding);
  EXPECT_EQ(pushed.answers[2]["scene"], "GameOver");
}

}  // namespace
