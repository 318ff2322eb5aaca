// Kept block games: their record read back as written, a damaged record refused with what is
// wrong, and the main menu's Continue button, which offers only a game that can be continued.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/render/text_label.h"
#include "game/kept/kept_block_game.h"
#include "game/kept/kept_games.h"
#include "game/modes/run_state.h"
#include "support/kept_records.h"
#include "support/main_menu_fixture.h"

namespace {

using game::KeptBlockGame;
using nlohmann::json;

// An 8 x 8 board whose pieces are the three below (any other name is no piece of the game).
const game::KeptBlockRules kRules{8, 9, [](const std::string& piece) {
                                    // Gives the number of minos of a piece, which is also the
                                    // number of colours its record must list: a Bl_Tet_L with
                                    // three colours is refused with "3 entries, not 4". The result
                                    // 0 marks an unknown name.
                                    return piece == "Bl_Tet_I_1" ? 1 : piece == "Bl_Tet_I_2" ? 2 : piece == "Bl_Tet_L" ? 4 : 0;
                                  }};

KeptBlockGame aGame() {
  // The good record for the tests below. The damage rows address its tray slots by index, so
  // moving a piece to another slot would change what they damage.
  KeptBlockGame game;
  game.difficulty = "Hard";
  game.score = 4210;
  // Indexed by column, then row, with 0 for an empty cell. The highest colour accepted is 8, used
  // at (7, 2).
  game.cells.assign(8, std::vector<int>(8, 0));
  game.cells[0][0] = 3, game.cells[7][2] = 8;
  // Three slots, the middle one empty: a used-up slot keeps its place in the record, so a tray of
  // two entries is refused. Each piece has its name, its quarter turns from 0 to 3 and one colour
  // per mino.
  game.tray = {{{"Bl_Tet_L", 3, {1, 2, 3, 4}}, {}, {"Bl_Tet_I_2", 1, {5, 5}}}};
  game.newBestSignDue = false;
  game.spriteIndex = 5;
  // Lines cleared, then seconds played. The fraction .25 is exact in binary, so the time can be
  // compared for equality after reading back.
  game.tally = {7, 312.25};
  // The largest 64-bit value. One more, 18446744073709551616, is refused below as too large.
  game.random = 18446744073709551615u;  // every bit of the state
  return game;
}

TEST(KeptBlockGame, ItsRecordReadsBackAsTheSameGame) {
  testing_support::expectReadBackAlike(aGame(), game::WriteKeptBlockGame, game::ReadKeptBlockGame, kRules);
}

TEST(KeptBlockGame, ADamagedRecordIsRefusedSayingWhatIsWrong) {
  // Each row makes one edit and names a fragment expected in the refusal. Erasing a column leaves
  // 7 of 8, and pushing a cell onto column 3 makes 9. The uncoloured mino is in slot 2, the
  // Bl_Tet_I_2, since slot 1 is empty. A random state is given as text, which lets the rows try
  // letters and a number past 64 bits. The closing texts are empty or break off before their
  // brackets close.
  testing_support::expectEachRefused(aGame(), game::WriteKeptBlockGame, game::ReadKeptBlockGame, kRules, {
      {"another format version", [](json& r) { r["format"] = 2; }, "format 2"},
      {"a brick game's record", [](json& r) { r["game"] = "brick"; }, "not a block game"},
      {"an unknown difficulty", [](json& r) { r["difficulty"] = "Insane"; }, "difficulty"},
      {"a negative score", [](json& r) { r["score"] = -1; }, "the score -1"},
      {"a score in words", [](json& r) { r["score"] = "many"; }, "the score is not a whole number"},
      {"a column missing", [](json& r) { r["cells"].erase(0); }, "the board has 7 entries, not 8"},
      {"a column too long", [](json& r) { r["cells"][3].push_back(0); }, "a board column has 9 entries"},
      {"a colour the board has no picture for", [](json& r) { r["cells"][1][1] = 9; }, "colour 9"},
      {"a piece no template has", [](json& r) { r["tray"][0]["piece"] = "Bl_Tet_Q"; }, "\"Bl_Tet_Q\""},
      {"five turns", [](json& r) { r["tray"][2]["turns"] = 5; }, "turns 5"},
      {"a colour short", [](json& r) { r["tray"][0]["colours"].erase(0); }, "3 entries, not 4"},
      {"an uncoloured mino", [](json& r) { r["tray"][2]["colours"][0] = 0; }, "colour 0"},
      {"two slots", [](json& r) { r["tray"].erase(1); }, "the tray has 2 entries"},
      {"no random state", [](json& r) { r.erase("random"); }, "no \"random\""},
      {"a random state in letters", [](json& r) { r["random"] = "x1"; }, "random"},
      {"a random state past 64 bits", [](json& r) { r["random"] = "18446744073709551616"; }, "too large"},
      {"a time played before its start", [](json& r) { r["seconds"] = -1.5; }, "seconds"},
      {"lines cleared in words", [](json& r) { r["cleared"] = "some"; }, "the lines cleared"},
      {"not a record at all", [](json& r) { r = json::array({1, 2}); }, "no \"format\""},
  }, {"", "{", "{\"format\": 1,", "[[[[[[[[[["});
}

// A menu that starts with `record` kept in the 8 x 8 slot, the slot kept last.
testing_support::MainMenuScene menuWith(const std::string& record) {
  // The settings are filled before load, because the menu decides while starting whether to show
  // the button.
  testing_support::MainMenuScene menu;
  menu.engine->settings().setString("Kept_Block_8_8", record);
  menu.engine->settings().setString("KeptLast", "Block_8_8");
  menu.load();
  return menu;
}

TEST(ContinueButton, OffersAKeptGameInTheSubtitlesPlaceAndOpensItAsItWas) {
  KeptBlockGame kept = aGame();
  // Three single minos in place of the tray with an empty slot. A single mino fits on any empty
  // cell, and 62 of the 64 are empty, so the continued game has moves left.
  kept.tray = {{{"Bl_Tet_I_1", 0, {1}}, {"Bl_Tet_I_1", 0, {2}}, {"Bl_Tet_I_1", 0, {3}}}};
  testing_support::MainMenuScene menu = menuWith(game::WriteKeptBlockGame(kept));
  // Stops the test if the button is not there, as the label and the click below need it.
  ASSERT_TRUE(menu.shown("b_continue_gr"));
  EXPECT_FALSE(menu.shown("Title_gr/Subtitle"));
  EXPECT_EQ(menu.object("b_continue_gr/idle/label").getComponent<engine::TextLabel>()->text,
            "Continue  ·  8 x 8  ·  4210");
  menu.click("b_continue_gr");
  menu.frames(3);
  EXPECT_EQ(menu.engine->sceneName(), "Block_8_8");
  // The difficulty comes from the record, where aGame set "Hard".
  EXPECT_TRUE(game::runState(*menu.engine).Global_Hard_Bool);
  // Kept again at its first stand-still, as it was but for the moments played since.
  json again = json::parse(menu.engine->settings().getString("Kept_Block_8_8"));
  // Compared as parsed JSON, so that the one field expected to differ can be taken out first.
  json before = json::parse(game::WriteKeptBlockGame(kept));
  // The time has to grow from the kept 312.25 s. A count begun again at zero would fail here.
  EXPECT_GT(again["seconds"].get<double>(), before["seconds"].get<double>());
  again.erase("seconds"), before.erase("seconds");
  // What is left includes the random state, so this also shows that continuing drew nothing from
  // it.
  EXPECT_EQ(again, before);
}

TEST(ContinueButton, ADamagedKeptGameIsDroppedWithOneMessageAndTheMenuIsAsWithNone) {
  // Three kinds of damage: valid JSON that lacks most fields, text that is no JSON, and a format
  // number the reader does not know.
  for (const char* record : {"{\"format\": 1}", "not a record", "{\"format\": 7, \"game\": \"block\"}"}) {
    SCOPED_TRACE(record);
    testing_support::MainMenuScene menu = menuWith(record);
    EXPECT_FALSE(menu.shown("b_continue_gr"));
    EXPECT_TRUE(menu.shown("Title_gr/Subtitle"));
    // The slot is emptied as well, so the same record is not met again at the next start.
    EXPECT_EQ(menu.engine->settings().getString("Kept_Block_8_8"), "");
    const std::vector<std::string> said = menu.engine->takeLogLines();
    // Has to hold before said[0] is read, and it also rules out a second message about the same
    // record.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("Block_8_8"), std::string::npos) << said[0];
  }
}

TEST(ContinueButton, StaysHiddenWithNothingKept) {
  // Neither a slot nor KeptLast is set here, so this covers a first start.
  testing_support::MainMenuScene menu;
  menu.load();
  EXPECT_FALSE(menu.shown("b_continue_gr"));
  EXPECT_TRUE(menu.shown("Title_gr/Subtitle"));
}

}  // namespace
