// Drives `tilvora --headless` through scripts, as an outside program would, and checks its
// JSON answers and exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "headless_run.h"

namespace {

using nlohmann::json;
using protocol_test::runScript;
using protocol_test::ScriptRun;

TEST(HeadlessProtocol, StartsInTheMainMenuAndCountsFramesAndTime) {
  ScriptRun run = runScript("dump\nstep 3\ndump\nwait 0.5\ndump\n");
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.answers.size(), 3u);
  const json& first = run.answers[0];
  EXPECT_EQ(first["scene"], "MainMenu");
  EXPECT_EQ(first["frame"], 0);
  for (const char* field : {"flags", "settings", "labels", "sounds", "log", "links", "shares", "ads", "stats"})
    EXPECT_TRUE(first.contains(field)) << field;
  EXPECT_EQ(first["stats"], json::object());  // no game played yet
  for (const char* field : {"board", "block", "brick"}) EXPECT_TRUE(first[field].is_null()) << field;
  for (auto& [name, value] : first["flags"].items()) EXPECT_FALSE(value.get<bool>()) << name;
  EXPECT_EQ(first["flags"].size(), 9u);
  EXPECT_EQ(run.answers[1]["frame"], 3);
  EXPECT_NEAR(run.answers[1]["realtime"].get<double>(), 3.0 / 60, 1e-9);
  // wait runs whole frames until at least the time asked for has passed: 30 frames.
  EXPECT_EQ(run.answers[2]["frame"], 33);
  EXPECT_EQ(run.answers[2]["timeScale"], 1.0);
}

TEST(HeadlessProtocol, FrameLengthAndSeedComeFromTheCommandLine) {
  ScriptRun run = runScript("step 4\ndump\n", "--dt 0.25 --seed 9");
  ASSERT_EQ(run.status, 0);
  EXPECT_NEAR(run.answers.at(0)["time"].get<double>(), 1.0, 1e-9);
}

TEST(HeadlessProtocol, WritesSettingsAndFlags) {
  ScriptRun run = runScript(
      "setting ScoreTmp 42\n"
      "setting-string AgreeDate 12/23/2026 4:05:06 AM\n"
      "flag Global_Match3_Bool true\n"
      "flag isSound true\n"
      "dump\n");
  ASSERT_EQ(run.status, 0);
  const json& state = run.answers.at(0);
  EXPECT_EQ(state["settings"]["ScoreTmp"], 42);
  EXPECT_EQ(state["settings"]["AgreeDate"], "12/23/2026 4:05:06 AM");
  EXPECT_TRUE(state["flags"]["Global_Match3_Bool"].get<bool>());
  EXPECT_TRUE(state["flags"]["isSound"].get<bool>());
  EXPECT_FALSE(state["flags"]["Global_Hard_Bool"].get<bool>());
}

TEST(HeadlessProtocol, KeepsSettingsInTheGivenFileAcrossRuns) {
  auto path = std::filesystem::temp_directory_path() / ("tilvora-protocol-store-" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(path);
  ASSERT_EQ(runScript("setting RateCount 3\n", "--settings " + path.string()).status, 0);
  ScriptRun second = runScript("dump\n", "--settings " + path.string());
  EXPECT_EQ(second.answers.at(0)["settings"]["RateCount"], 3);
  std::filesystem::remove(path);
}

TEST(HeadlessProtocol, TakesItsAssetsFromTheGivenFolder) {
  auto empty = std::filesystem::temp_directory_path() / ("tilvora-protocol-assets-" + std::to_string(::getpid()));
  std::filesystem::create_directories(empty);
  ScriptRun bare = runScript("dump\n", "--assets " + empty.string());
  EXPECT_EQ(bare.status, 1);
  ASSERT_FALSE(bare.answers.empty());
  EXPECT_EQ(bare.answers[0]["line"], 0);
  EXPECT_NE(bare.answers[0]["error"].get<std::string>().find((empty / "scenes/MainMenu.json").string()),
            std::string::npos);
  std::filesystem::remove_all(empty);
  EXPECT_EQ(runScript("step\n", std::string("--assets ") + TILVORA_ASSET_DIR).status, 0);
}

TEST(HeadlessProtocol, ReportsEachFailedCommandAndGoesOn) {
  ScriptRun run = runScript(
      "# a comment, then a blank line\n"
      "\n"
      "jump 3\n"
      "step many\n"
      "flag Global_Nothing true\n"
      "key down sideways\n"
      "pointer press 1 2\n"
      "draws 1 x\n"
      "load NoSuchScene\n"
      "ads close\n"
      "dump\n");
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.answers.size(), 9u);
  std::vector<int> lines;
  for (size_t i = 0; i + 1 < run.answers.size(); ++i) {
    ASSERT_TRUE(run.answers[i].contains("error")) << run.answers[i];
    lines.push_back(run.answers[i]["line"]);
  }
  EXPECT_EQ(lines, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_NE(run.answers[6]["error"].get<std::string>().find("NoSuchScene"), std::string::npos);
  EXPECT_TRUE(run.answers.back().contains("frame"));
}

// A frame that fails (here a queued draw out of its range) is reported, and the command still
// runs all it says: every frame of a wait, the release and the second frame of a click.
TEST(HeadlessProtocol, WaitAndClickRunAllTheirFramesWhateverAFrameReports) {
  struct Case {
    const char* command;
    int frames;
  };
  for (const Case c : {Case{"wait 1", 60}, Case{"click b_sound_gr", 2}}) {
    SCOPED_TRACE(c.command);
    ScriptRun run = runScript(std::string("flag Global_Block_8_8_Game_Bool true\nload Block_8_8\ndraws 999\n") +
                              c.command + "\nstep\ndump\n");
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.answers.size(), 2u);
    EXPECT_EQ(run.answers[0]["line"], 4) << run.answers[0];
    EXPECT_EQ(run.answers[1]["frame"], c.frames + 1);
    // Released: the sound button toggled once, on its release, and nothing stays pressed.
    if (std::string(c.command).starts_with("click")) {
      EXPECT_TRUE(run.answers[1]["flags"]["isSound"].get<bool>());
    }
  }
}

// A line longer than any command (a binary file given as the script) is refused and skipped, not
// read into memory whole; a CR before the line's end, as Windows writes it, is no part of it.
TEST(HeadlessProtocol, SkipsOverlongLinesAndTakesWindowsLineEnds) {
  ScriptRun run = runScript(std::string(3 << 20, 'x') + "\nsetting-string Name Ann Lee\r\nstep 2\r\ndump\r\n");
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.answers.size(), 2u);
  EXPECT_EQ(run.answers[0]["line"], 1);
  EXPECT_NE(run.answers[0]["error"].get<std::string>().find("longer than"), std::string::npos);
  EXPECT_LT(run.answers[0].dump().size(), 200u);
  EXPECT_EQ(run.answers[1]["settings"]["Name"], "Ann Lee");
  EXPECT_EQ(run.answers[1]["frame"], 2);
}

TEST(HeadlessProtocol, RefusesOutOfRangeAndForeignInputWithValidAnswers) {
  struct Case {
    const char* name;
    std::string line;
    const char* errorMentions;
  };
  const Case cases[] = {
      {"a step count past any script", "step 99999999999", "frames"},
      {"a step count past 32 bits", "step 2147483648", "frames"},
      {"a negative step count", "step -99999999999", "frames"},
      {"a wait of years", "wait 1e12", "frames"},
      {"a template's key as a scene", "load ../prefab/ModeMenu", "not a scene name"},
      {"a path as a scene", "load prefab/ModeMenu", "not a scene name"},
      {"a missing scene", "load NoSuchScene", "NoSuchScene"},
      {"bytes that are not UTF-8 in the command", "st\xff\xfe" "ep 1", "unknown command"},
      {"bytes that are not UTF-8 in a value", "flag Global_\xc3\x28 true", "unknown flag"},
      {"a setting's key that is not UTF-8", "setting Best\xff 5", "key is not valid UTF-8"},
      {"a text setting's key that is not UTF-8", "setting-string \xc0\x80 text", "key is not valid UTF-8"},
      {"a text setting's text that is not UTF-8", "setting-string Name caf\xe9", "text is not valid UTF-8"},
      {"a text setting's text with a lone surrogate", "setting-string Name \xed\xa0\x80", "text is not valid UTF-8"},
      {"a day no month has", "date 2027-02-29", "not a date"},
      {"a date before the epoch", "date 1969-12-31", "not a date"},
      {"a date and a time", "date 2027-01-04 12:00", "wrong arguments"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptRun run = runScript("step\n" + c.line + "\ndump\n");
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.answers.size(), 2u);  // every answer parsed as JSON
    EXPECT_NE(run.answers[0]["error"].get<std::string>().find(c.errorMentions), std::string::npos)
        << run.answers[0];
    // Nothing ran and nothing was replaced: the main menu stands, one frame in.
    EXPECT_EQ(run.answers[1]["scene"], "MainMenu");
    EXPECT_EQ(run.answers[1]["frame"], 1);
    EXPECT_GT(run.answers[1]["labels"].size(), 0u);
    EXPECT_FALSE(run.answers[1]["settings"].contains("Name")) << run.answers[1]["settings"];
  }
}

TEST(HeadlessProtocol, QueriesObjectsByNameAndPath) {
  ScriptRun run = runScript("step\nquery Title\nquery NoSuchObject\nquery Main Camera  # the camera\n");
  ASSERT_EQ(run.status, 0);
  const json& title = run.answers.at(0);
  EXPECT_TRUE(title["found"].get<bool>());
  EXPECT_TRUE(title["active"].get<bool>());
  for (const char* field : {"x", "y", "z", "rotation", "scaleX", "scaleY", "children"})
    EXPECT_TRUE(title.contains(field)) << field;
  const json& missing = run.answers.at(1);
  EXPECT_FALSE(missing["found"].get<bool>());
  for (const char* field : {"active", "x", "y", "z", "rotation", "scaleX", "scaleY", "children"})
    EXPECT_TRUE(missing.contains(field) && missing[field].is_null()) << field;
  EXPECT_FALSE(title.contains("cameraSize"));
  const json& camera = run.answers.at(2);
  EXPECT_EQ(camera["query"], "Main Camera");
  EXPECT_TRUE(camera["found"].get<bool>());
  EXPECT_GT(camera["cameraSize"].get<double>(), 0);
}

TEST(HeadlessProtocol, DrivesABlockGameWithScriptedDrawsAndThePointer) {
  // Three unturned one-cell pieces in colours 2, 3, 4; the first is dragged to cell (0, 0).
  ScriptRun run = runScript(
      "flag isSound true\n"
      "load Block_8_8\n"
      "draws 0 0 0 6 6 6 2 3 4\n"
      "step 2\n"
      "dump\n"
      "pointer down 0.9 -2.98\n"
      "step\n"
      "pointer move 0 -3.5\n"
      "step\n"
      "pointer up 0 -3.5\n"
      "step 2\n"
      "dump\n"
      "draws 9\n"
      "load Block_8_8\n"
      "step\n");
  EXPECT_EQ(run.status, 1);  // the last draw (a turn of 9) is outside 0 to 3
  ASSERT_EQ(run.answers.size(), 3u);
  const json& dealt = run.answers[0];
  EXPECT_EQ(dealt["board"]["width"], 8);
  ASSERT_EQ(dealt["block"]["tray"].size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dealt["block"]["tray"][i]["name"], "Bl_Tet_I_1");
    EXPECT_EQ(dealt["block"]["tray"][i]["minos"][0][2], i + 2);
  }
  EXPECT_EQ(dealt["block"]["movesCount"], 3 * 64);
  const json& placed = run.answers[1];
  EXPECT_EQ(placed["board"]["cells"][0][0], 2);
  EXPECT_EQ(placed["block"]["score"], 15);
  EXPECT_EQ(placed["block"]["globalX"], 2);
  EXPECT_EQ(placed["sounds"], json::array({"Block_move"}));
  EXPECT_EQ(placed["settings"]["ScoreTmp"], 0);
  EXPECT_NE(run.answers[2]["error"].get<std::string>().find("outside"), std::string::npos);
}

// The moves of one brick piece: `left` (negative) or right taps, then up held until it settles
// at the top and the next piece has come in.
std::string brickPiece(int sideways) {
  std::string script;
  const char* key = sideways < 0 ? "left" : "right";
  for (int i = 0; i < std::abs(sideways); ++i)
    script += std::string("key down ") + key + "\nstep\nkey up " + key + "\nstep\n";
  return script + "key down up\nwait 1.5\nkey up up\nwait 1\n";
}

// From the main menu (agreeing to the terms first) into the brick game by one of its buttons.
const std::string kIntoBrickGame = "step 2\nclick b_agree_gr\nstep 2\n";

TEST(HeadlessProtocol, PlaysAPlainBrickGameFromTheMenuToTheGameOverScreenAndRetries) {
  // Classic deals "Bl_Tet_I_4" for 9: three of them side by side fill the top row.
  ScriptRun run = runScript(kIntoBrickGame +
                            "draws 9 1 9 2\n"
                            "click b_play_brickInv_gr\n"
                            "step 10\n"
                            "dump\n"
                            "draws 9 3 9 4\n" +
                            brickPiece(-4) + brickPiece(0) + brickPiece(+4) +
                            "dump\n"
                            "key down up\n"
                            "wait 60\n"
                            "key up up\n"
                            "dump\n"
                            "click brick_button_retry\n"
                            "step 2\n"
                            "dump\n");
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.answers.size(), 4u);
  const json& start = run.answers[0];
  EXPECT_EQ(start["scene"], "BrickInv_12_18");
  EXPECT_TRUE(start["flags"]["Global_BrickInv_Game_Bool"].get<bool>());
  EXPECT_FALSE(start["flags"]["Global_Match3_Bool"].get<bool>());
  EXPECT_EQ(start["board"]["width"], 12);
  EXPECT_EQ(start["board"]["height"], 18);
  EXPECT_EQ(start["brick"]["piece"]["name"], "Bl_Tet_I_4");
  EXPECT_EQ(start["brick"]["piece"]["minos"][0], json::array({4, 0, 1}));
  EXPECT_EQ(start["brick"]["preview"]["name"], "Bl_Tet_I_4");
  EXPECT_EQ(start["brick"]["preview"]["minos"][0][2], 2);
  EXPECT_EQ(start["brick"]["speed"], 1);
  EXPECT_EQ(start["brick"]["fallSpeed"], 1.0);
  EXPECT_TRUE(start["ads"]["requests"].empty());  // no banner in the brick game

  const json& cleared = run.answers[1];
  EXPECT_EQ(cleared["brick"]["score"], 100);
  EXPECT_EQ(cleared["labels"]["scoreHud"], "100");
  EXPECT_EQ(cleared["brick"]["tetrominoLandCount"], 0);
  EXPECT_EQ(cleared["board"]["cells"][17], json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  const json& over = run.answers[2];
  EXPECT_EQ(over["scene"], "GameOver");
  EXPECT_GE(over["settings"]["ScoreTmp"].get<int>(), 100);
  EXPECT_EQ(over["settings"]["BrickInv_12_18_HiScore"], over["settings"]["ScoreTmp"]);
  EXPECT_EQ(over["ads"]["requests"].back()["unit"], "tilvora/gameover-brick");
  EXPECT_TRUE(over["labels"].contains("brick_button_retry_label"));
  EXPECT_FALSE(over["labels"].contains("block_button_retry_label"));

  const json& again = run.answers[3];
  EXPECT_EQ(again["scene"], "BrickInv_12_18");
  EXPECT_TRUE(again["brick"]["running"].get<bool>());
  EXPECT_EQ(again["brick"]["score"], 0);
  EXPECT_EQ(again["labels"]["hiScoreHud"], std::to_string(over["settings"]["ScoreTmp"].get<int>()));
}

// Ascendo's on-screen buttons as a finger taps them, a frame down: each side tap moves the lying
// four-cell piece one column, and a turn on the entry row, which would stand it upright with a
// cell below the board, is undone until a push has lifted it a row.
TEST(HeadlessProtocol, AscendosButtonsMoveThePieceAndATurnWaitsUntilItLeavesTheEntryRow) {
  const char* const taps[] = {"button_left", "button_right", "button_rotate", "button_up", "button_rotate"};
  std::string script = kIntoBrickGame + "draws 9 1 9 2\nclick b_play_brickInv_gr\nstep 10\ndump\n";
  for (const char* tap : taps) script += std::string("click ") + tap + "\ndump\n";
  ScriptRun run = runScript(script);
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.answers.size(), 6u);
  auto row = [](int y, int firstX) {
    json cells = json::array();
    for (int x = firstX; x < firstX + 4; ++x) cells.push_back(json::array({x, y, 1}));
    return cells;
  };
  const json expected[] = {
      row(0, 4),  // as it enters
      row(0, 3),
      row(0, 4),
      row(0, 4),  // the turn is undone
      row(1, 4),
      json::array({{5, 0, 1}, {5, 1, 1}, {5, 2, 1}, {5, 3, 1}}),  // upright, one row up
  };
  for (size_t i = 0; i < run.answers.size(); ++i) {
    SCOPED_TRACE(i == 0 ? "as it enters" : taps[i - 1]);
    json minos = run.answers[i]["brick"]["piece"]["minos"];
    std::sort(minos.begin(), minos.end());
    json want = expected[i];
    std::sort(want.begin(), want.end());
    EXPECT_EQ(minos, want);
  }
  EXPECT_EQ(run.answers[3]["brick"]["piece"]["rotation"].get<double>(), 0.0);
}

TEST(HeadlessProtocol, PlaysAMatch3BrickGameFromTheMenuToTheGameOverScreen) {
  // A "Bl_Tet_I_4" whose four cells share colour 1 is a group of four once it has settled.
  ScriptRun run = runScript(kIntoBrickGame +
                            "draws 9 1 1 1 1 9 2 3 4 1\n"
                            "click b_play_brickInv_match3_gr\n"
                            "step 10\n" +
                            brickPiece(0) +
                            "dump\n"
                            "key down up\n"
                            "wait 90\n"
                            "key up up\n"
                            "dump\n");
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.answers.size(), 2u);
  const json& cleared = run.answers[0];
  EXPECT_TRUE(cleared["flags"]["Global_Match3_Bool"].get<bool>());
  EXPECT_EQ(cleared["brick"]["score"], 60);
  EXPECT_EQ(cleared["brick"]["tetrominoLandCount"], 0);  // no row clears, no line feed
  for (const json& row : cleared["board"]["cells"])
    for (const json& cell : row) EXPECT_LE(cell.get<int>(), 4);  // Classic's four colours
  const json& over = run.answers[1];
  EXPECT_EQ(over["scene"], "GameOver");
  EXPECT_EQ(over["settings"]["BrickInv_12_18_Match3_HiScore"], over["settings"]["ScoreTmp"]);
  EXPECT_EQ(over["ads"]["requests"].back()["unit"], "tilvora/gameover-brick-match3");
}

TEST(HeadlessProtocol, TheSameScriptGivesTheSameAnswersOnEveryRun) {
  // The agreement's date comes from the simulated clock: 2026-01-01 00:00:00 UTC plus real time.
  const std::string script = kIntoBrickGame + "dump\nclick b_play_brickInv_gr\nkey down up\nwait 20\ndump\n";
  ScriptRun first = runScript(script), second = runScript(script);
  ASSERT_EQ(first.status, 0);
  ASSERT_EQ(first.answers.size(), 2u);
  EXPECT_EQ(first.answers, second.answers);
  EXPECT_EQ(first.answers[0]["settings"]["AgreeDate"], "Thu Jan  1 00:00:00 2026");
}

TEST(HeadlessProtocol, QuitStopsTheScript) {
  ScriptRun run = runScript("quit\ndump\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.answers.empty());
}

TEST(HeadlessProtocol, EscapeAsksAndTheGamesQuitStopsTheScript) {
  ScriptRun run = runScript("setting AgreeCount 1\nload MainMenu\nstep 2\nkey down escape\nstep 1\n"
                            "key up escape\nstep 1\nquery QuitDialog(Clone)\nclick b_quit_gr\ndump\n");
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.answers.size(), 1u);  // the dump after the game quit never runs
  EXPECT_EQ(run.answers[0]["found"], true);
}

TEST(HeadlessProtocol, BadArgumentsExitWithTwo) {
  EXPECT_EQ(runScript("", "--dt zero").status, 2);
  EXPECT_EQ(runScript("", "--size 12by9").status, 2);
  EXPECT_EQ(runScript("", "--bench 0").status, 2);
  EXPECT_EQ(runScript("", "--frames 2").status, 2);  // counted frames are a window's
  // A folder as the script (the later --script wins) is no script that ran and passed.
  EXPECT_EQ(runScript("", "--script " + std::filesystem::temp_directory_path().string()).status, 2);
}

}  // namespace
