// Kept Ascendo games: their record read back as written, a damaged record refused with what is
// wrong, the rise timer kept so that its step falls due on the same frame whatever the clock of
// the continued game reads, a continued game set back exactly as it was kept, and the main
// menu's Continue button naming it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/text_label.h"
#include "game/board/brick_inv_mino.h"
#include "game/brick/rise_timer.h"
#include "game/kept/kept_brick_game.h"
#include "game/kept/kept_games.h"
#include "game/modes/run_state.h"
#include "game/preview/brick_landing_ghost.h"
#include "support/brick_fixture.h"
#include "support/kept_records.h"
#include "support/main_menu_fixture.h"

namespace {

using game::KeptBrickGame;
using nlohmann::json;
using testing_support::BrickGame;
using testing_support::Cell;

// The 12 x 18 board, whose pieces are the two below (any other name is no piece of the game).
const game::KeptBrickRules kRules{12, 18, 9, 10, 5, [](const std::string& piece) -> std::vector<engine::Vec2> {
                                    // Offsets of the unturned minos from the piece's own cell. A
                                    // quarter turn takes (x, y) to (-y, x), which is how the T
                                    // below, kept at (5, 4) with one turn, covers (5, 3), (5, 4),
                                    // (5, 5) and (6, 4). An empty list marks a name the rules do
                                    // not know.
                                    if (piece == "Bl_Tet_T") return {{-1, 0}, {0, 0}, {1, 0}, {0, -1}};
                                    if (piece == "Bl_Tet_O") return {{-1, 0}, {0, 0}, {-1, -1}, {0, -1}};
                                    return {};
                                  }};

// A T turned a quarter, on (5, 3) to (5, 5) and (6, 4), under a settled cell at (5, 12).
KeptBrickGame aGame() {
  // The good record that the tests below start from. Its values stay inside the limits of kRules,
  // some right at them: a landing counter of 4 is accepted where 5 is refused. The damage rows and
  // the continue test rely on these positions, so a change here also changes the messages and
  // cells they expect.
  KeptBrickGame game;
  game.difficulty = "Easy";
  game.score = 2260;
  game.scoreCount = 260;
  game.speed = 3;
  game.tetrominoLandCount = 4;
  // Indexed by column, then row: 12 columns of 18 rows, with 0 for an empty cell. The 8 at (11,
  // 17) is the highest colour accepted, as 9 is refused.
  game.cells.assign(12, std::vector<int>(18, 0));
  game.cells[0][17] = 2, game.cells[11][17] = 8, game.cells[5][12] = 1;
  // The timers are sums of powers of two (0.40625 is 13/32, 0.109375 is 7/64), so they have exact
  // float values and short decimal forms, and the read-back can be compared for equality. One
  // colour goes with each of the four minos.
  game.piece = {.name = "Bl_Tet_T",
                .x = 5,
                .y = 4,
                .turns = 1,
                .colours = {3, 3, 3, 3},
                .onBoard = true,
                .riseTimer = 0.40625f,
                .side = {true, 0.0625f, 0.03125f},
                .vertical = {true, 0.109375f, 0.015625f}};
  game.preview = {"Bl_Tet_O", {6, 6, 6, 6}};
  game.newBestSignDue = false;
  game.spriteIndex = 6;
  // A double cannot hold this value and would round it up to 2^64, so a record that passed the
  // state through floating point would not read back alike.
  game.random = 18446744073709551615u;  // every bit of the state
  return game;
}

TEST(KeptBrickGame, ItsRecordReadsBackAsTheSameGame) {
  testing_support::expectReadBackAlike(aGame(), game::WriteKeptBrickGame, game::ReadKeptBrickGame, kRules);
}

TEST(KeptBrickGame, ADamagedRecordIsRefusedSayingWhatIsWrong) {
  // A row holds a name, one edit to the record's JSON and a fragment expected in the refusal. The
  // position rows follow from the turned T: at x = 11 its side mino falls on column 12, past the
  // last column 11; at y = 0 one mino falls on row -1; and a colour written to (6, 4) lies under
  // the side mino. Column 40 is refused by a plain range instead, -12 to 23, one board width
  // either side of columns 0 to 11. The closing list holds texts that are empty or cut short,
  // which no JSON edit could produce.
  testing_support::expectEachRefused(aGame(), game::WriteKeptBrickGame, game::ReadKeptBrickGame, kRules, {
      {"another format version", [](json& r) { r["format"] = 2; }, "format 2"},
      {"a block game's record", [](json& r) { r["game"] = "block"; }, "not a brick game"},
      {"an unknown difficulty", [](json& r) { r["difficulty"] = "Insane"; }, "difficulty"},
      {"a speed level below the first", [](json& r) { r["speed"] = 0; }, "the speed level 0 is outside 1 to 10"},
      {"a speed level past the top", [](json& r) { r["speed"] = 11; }, "the speed level 11"},
      {"a fifth landing without its line", [](json& r) { r["tetrominoLandCount"] = 5; }, "the landing counter 5"},
      {"negative points toward the next level", [](json& r) { r["scoreCount"] = -1; }, "next speed level -1"},
      {"a column missing", [](json& r) { r["cells"].erase(0); }, "the board has 11 entries, not 12"},
      {"a column short of a row", [](json& r) { r["cells"][3].erase(0); }, "a board column has 17 entries"},
      {"a colour the board has no picture for", [](json& r) { r["cells"][1][1] = 9; }, "colour 9"},
      {"a piece in play no brick table deals", [](json& r) { r["piece"]["piece"] = "Bl_Tet_I_5"; }, "\"Bl_Tet_I_5\""},
      {"a next piece no template has", [](json& r) { r["preview"]["piece"] = "Bl_Tet_Q"; }, "\"Bl_Tet_Q\""},
      {"a mino's colour missing", [](json& r) { r["piece"]["colours"].erase(0); }, "colours has 3 entries, not 4"},
      {"an uncoloured next mino", [](json& r) { r["preview"]["colours"][2] = 0; }, "the next piece's colour 0"},
      {"four turns", [](json& r) { r["piece"]["turns"] = 4; }, "turns 4"},
      {"a mino past the right edge", [](json& r) { r["piece"]["x"] = 11; }, "off the board, at (12, 4)"},
      {"a mino below the entry row", [](json& r) { r["piece"]["y"] = 0; }, "off the board, at (5, -1)"},
      {"a mino on a settled cell", [](json& r) { r["cells"][6][4] = 2; }, "on a settled cell, at (6, 4)"},
      {"a piece a board away", [](json& r) { r["piece"]["x"] = 40; }, "column 40 is outside -12 to 23"},
      {"a rise timer run for seconds", [](json& r) { r["piece"]["riseTimer"] = 5; }, "rise timer 5"},
      {"a rise timer in words", [](json& r) { r["piece"]["riseTimer"] = "soon"; }, "rise timer is not a number"},
      {"a hold waiting less than nothing", [](json& r) { r["piece"]["vertical"]["waitTimer"] = -0.1; }, "wait -0.1"},
      {"a hold's first move as a number", [](json& r) { r["piece"]["side"]["movedImmediate"] = 1; }, "true or false"},
      {"the board's listing unsaid", [](json& r) { r["piece"].erase("onBoard"); }, "no \"onBoard\""},
      {"no piece in play", [](json& r) { r.erase("piece"); }, "no \"piece\""},
      {"no next piece", [](json& r) { r.erase("preview"); }, "no \"preview\""},
      {"a random state in letters", [](json& r) { r["random"] = "x1"; }, "random"},
      {"not a record at all", [](json& r) { r = json::array({1, 2}); }, "no \"format\""},
  }, {"", "{", "{\"format\": 1, \"game\": \"brick\""});
}

// The danger here is rounding. The last step's time is a float, and near a clock of 1000.25 s
// neighbouring floats lie 2^-14 s apart, about 0.00006 s. A run of 60 frames at 1 s a step sits
// right on the boundary, where such an error could move the step by a frame. The loops make 4 x 3
// x 67 x 4 = 3216 comparisons.
TEST(KeptRiseTimer, FallsDueOnTheSameFrameWhateverTheClockReads) {
  constexpr double kFrame = 1.0 / 60;
  // Clocks of every magnitude, each just short of where its single-precision reading rounds
  // to coarser steps, and a rise interval of each speed level that is a whole number of frames
  // (1 s, 0.5 s) or not (0.17 s).
  const double keptClocks[] = {7.99, 39.93, 63.98, 127.96};
  // These lie both below and above the kept clocks, so the result may not depend on which of the
  // two is ahead.
  const double continuedClocks[] = {0.1, 15.99, 63.99, 1000.25};
  const float fallSpeeds[] = {1.0f, 0.5f, 0.17f};
  for (double kept : keptClocks)
    for (float fallSpeed : fallSpeeds)
      for (int framesSinceStep = 0; framesSinceStep <= 66; ++framesSinceStep) {
        // Going back 0 to 66 frames covers a step just made, one part of the way to the next and
        // one overdue: 66 frames are 1.1 s, past the longest interval of 1 s.
        const auto lastStep = static_cast<float>(kept - framesSinceStep * kFrame);
        // The count on the kept clock is the reference that the continued clocks have to match.
        const int due = game::FramesUntilRise(kept, lastStep, fallSpeed, kFrame);
        // Only this length of time is carried over. The clock time of the last step would mean
        // nothing on another clock, so the continued timer is set to its own clock less the run.
        const float run = game::KeptRiseTimerRun(kept, lastStep, fallSpeed, kFrame);
        for (double clock : continuedClocks) {
          SCOPED_TRACE(testing::Message() << "kept at " << kept << " " << framesSinceStep << " frames after a step, "
                                          << fallSpeed << " s a step, continued at " << clock);
          // As the continued piece starts its timer.
          EXPECT_EQ(game::FramesUntilRise(clock, static_cast<float>(clock) - run, fallSpeed, kFrame), due);
        }
      }
  // Both numbers and their difference are exact in binary, so plain equality holds.
  EXPECT_EQ(game::KeptRiseTimerRun(5, 4.5f, 1.0f, 0), 0.5f) << "the run as it is, with no frame length";
}

// Row by row, left to right.
bool byRowThenColumn(Cell a, Cell b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }

// The settled cells of the board, row by row, and the colour of each.
std::vector<std::pair<Cell, int>> colouredCells(const BrickGame& play) {
  // The order is the one settledCells gives. Each colour is read through the grid, so a listed
  // cell must be occupied there.
  std::vector<std::pair<Cell, int>> cells;
  for (Cell cell : play.settledCells())
    cells.emplace_back(cell, game::CellColour(*play.game->grid.at(cell.x, cell.y)));
  return cells;
}

// The piece is moved by hand from its entry cell (5, 0), where the first keep was made, to (6, 8)
// before the event. The cell found in the record then tells whether the event kept the game again:
// (6, 8) if it did, (5, 0) if the older record was left alone.
TEST(KeptBrickGame, IsKeptAsEachPieceComesInAndAsTheAppIsLeftAndDroppedWhenTheGameEnds) {
  struct Case {
    const char* name;
    std::function<void(BrickGame&)> event;
    std::optional<Cell> kept;  // where the kept game's piece is; nullopt for an empty slot
  };
  // A pause by the system, a lost focus and leaving the game write the moved piece. The player's
  // own pause writes nothing, and the end of the game empties the slot.
  const Case cases[] = {
      {"the piece came in", [](BrickGame&) {}, Cell{5, 0}},
      {"the system pauses the app", [](BrickGame& play) { play.engine->notifyPause(true); }, Cell{6, 8}},
      {"the window loses focus", [](BrickGame& play) { play.engine->notifyFocus(false); }, Cell{6, 8}},
      {"the player leaves", [](BrickGame& play) { game::KeepGameInPlay(*play.engine); }, Cell{6, 8}},
      {"the player's own pause", [](BrickGame& play) { play.game->PauseGame(); }, Cell{5, 0}},
      {"the game ends", [](BrickGame& play) { play.game->GameOver(); }, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game for each case, so that a record kept by one event cannot pass for the next one's.
    BrickGame play;
    play.prepare();
    // Queued before the scene loads, so that this is the piece that comes in.
    play.queuePiece("Bl_Tet_I_1");
    play.load();
    play.waitForPiece();
    play.placePiece({6, 8});
    c.event(play);
    // The slot is read a frame after the event, so a keep or drop made during that frame still
    // counts.
    play.frames(1);
    const std::string record = play.engine->settings().getString("Kept_BrickInv_12_18");
    // An empty string stands for an empty slot, and there is nothing to parse then.
    if (!c.kept) {
      EXPECT_EQ(record, "");
      continue;
    }
    // Stops the test at an empty record, which json::parse would answer with an exception.
    ASSERT_NE(record, "");
    const json piece = json::parse(record)["piece"];
    EXPECT_EQ((Cell{piece["x"].get<int>(), piece["y"].get<int>()}), *c.kept);
  }
}

// A round trip through a loaded scene: a record is written and continued, the scene is checked as
// it stands after loading, then the piece starts and the text it keeps is compared with the first.
// Both variants are run because they differ in slot, rise interval and the settled minos'
// activelyFalling flag.
TEST(ContinuedBrickGame, StartsPausedAsItWasKeptAndKeepsItselfAlike) {
  struct Case {
    const char* mode;
    bool match3;
    float fallSpeed;  // at speed level 7
  };
  for (const Case& c : {Case{"BrickInv_12_18", false, 0.3f}, Case{"BrickInv_12_18_Match3", true, 0.35f}}) {
    SCOPED_TRACE(c.mode);
    // The rise timer is taken from a step 0.3 s before a clock of 10 s. With an interval of 0.3 s
    // the plain variant is kept with its step about due, and Match3, at 0.35 s, with about 0.05 s
    // to go.
    KeptBrickGame kept = aGame();
    kept.speed = 7;
    if (c.match3) kept.piece.colours = {1, 2, 3, 1};
    // Kept on this fixture's frames, so that keeping it again gives the same run.
    kept.piece.riseTimer = game::KeptRiseTimerRun(10.0, 9.7f, c.fallSpeed, testing_support::kBrickFrame);
    const std::string record = game::WriteKeptBrickGame(kept);
    BrickGame play;
    play.prepare({.match3 = c.match3, .easy = true});
    // The record lies in the slot of its mode and continueMode names that mode. Both have to be in
    // place before load, which sets the game up from them.
    play.engine->settings().setString(std::string("Kept_") + c.mode, record);
    game::runState(*play.engine).continueMode = c.mode;
    play.load();
    EXPECT_EQ(play.engine->random().state(), kept.random) << "no draw was made";
    EXPECT_TRUE(play.game->isPaused);
    EXPECT_TRUE(play.game->b_resume->activeSelf());
    EXPECT_FALSE(play.game->b_pause->activeSelf());
    EXPECT_EQ(play.game->scoreHud->text, "2260");
    // aGame sets no interval, so this value has to come from the speed level together with the
    // variant.
    EXPECT_EQ(play.game->fallSpeed, c.fallSpeed);
    EXPECT_EQ(play.preview()->name(), "Bl_Tet_O");
    EXPECT_EQ(play.preview()->localScale().x, 7.0f) << "in the \"Next\" box";
    // Listed in the order colouredCells gives, row 12 before row 17, so the vectors compare
    // directly.
    const std::vector<std::pair<Cell, int>> settled = {{{5, 12}, 1}, {{0, 17}, 2}, {{11, 17}, 8}};
    EXPECT_EQ(colouredCells(play), settled);
    // The T at (5, 4) after its quarter turn, row by row.
    const std::vector<Cell> piece = {{5, 3}, {5, 4}, {6, 4}, {5, 5}};
    EXPECT_EQ(play.pieceCells(), piece);
    // The record has onBoard true, so the grid must hold the piece in play besides the settled
    // cells.
    for (Cell cell : piece) EXPECT_TRUE(play.filled(cell)) << "the board lists the piece";
    // Settled minos carry this flag in the plain variant but not in Match3, so continuing has to
    // set it by variant.
    for (Cell cell : play.settledCells())
      EXPECT_EQ(play.game->grid.at(cell.x, cell.y)->getComponent<game::BrickInvMino>()->activelyFalling, !c.match3);

    play.frames(1);  // the piece starts, and keeps the game
    // The whole text is compared, so a change in one kept field, even a rounding of the rise
    // timer, would show.
    EXPECT_EQ(play.engine->settings().getString(std::string("Kept_") + c.mode), record);
    const auto* ghost = play.engine->world().findObjectOfType<game::BrickLandingGhost>();
    std::vector<Cell> landing;
    // The test relies on no order of the ghost's points, so they are sorted before the comparison.
    for (engine::Vec2 point : ghost->LandingPoints()) landing.push_back({int(point.x), int(point.y)});
    std::sort(landing.begin(), landing.end(), byRowThenColumn);
    // The T travels toward higher rows. Its mino at (5, 5) stops at (5, 11), next to the settled
    // cell at (5, 12). That is six rows on, which also takes (6, 4) to (6, 10).
    const std::vector<Cell> underTheCell = {{5, 9}, {5, 10}, {6, 10}, {5, 11}};
    EXPECT_EQ(landing, underTheCell) << "the outline shows where it would settle";
  }
}

TEST(ContinueButton, NamesAKeptAscendoGameAndOpensIt) {
  testing_support::MainMenuScene menu;
  // aGame says nothing of the variant. The slot's name does, and from it come the label's mode
  // name and the Match3 flag checked below.
  menu.engine->settings().setString("Kept_BrickInv_12_18_Match3", game::WriteKeptBrickGame(aGame()));
  // Names the mode whose slot the button offers.
  menu.engine->settings().setString("KeptLast", "BrickInv_12_18_Match3");
  menu.load();
  ASSERT_TRUE(menu.shown("b_continue_gr"));
  EXPECT_EQ(menu.object("b_continue_gr/idle/label").getComponent<engine::TextLabel>()->text,
            "Continue  ·  Ascendo Match3  ·  2260");
  menu.click("b_continue_gr");
  menu.frames(3);
  // Both variants share this scene, so its name alone does not show that the right one opened; the
  // flags below do.
  EXPECT_EQ(menu.engine->sceneName(), "BrickInv_12_18");
  const game::RunState& run = game::runState(*menu.engine);
  EXPECT_TRUE(run.Global_Match3_Bool && run.Global_Easy_Bool && run.Global_BrickInv_Game_Bool);
  const auto* brick = menu.engine->world().findObjectOfType<game::BrickInvInGame>();
  // Ends the test here if the scene has no such game, before the pointer is used.
  ASSERT_NE(brick, nullptr);
  EXPECT_EQ(brick->score, 2260);
  EXPECT_TRUE(brick->isPaused);
}

}  // namespace
