// The colour-blind aid: the main menu's "Symbols" switch, kept in the settings across a restart,
// and the symbols it lays over the cells: on every cell of a colour, that colour's own symbol
// (the same in both games), in the block game's tray, landing preview and board and on the
// brick board and its next piece; none while it is off. A symbol goes with its cell when the cell clears.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/render/sprite_renderer.h"
#include "game/board/brick_inv_mino.h"
#include "game/modes/settings_keys.h"
#include "game/pieces/cell_symbols.h"
#include "game/preview/block_landing_preview.h"
#include "game/modes/run_state.h"
#include "support/block_fixture.h"
#include "support/brick_fixture.h"
#include "support/main_menu_fixture.h"
#include "support/test_engine.h"

namespace {

using engine::GameObject;
using game::CellSymbols;
using testing_support::BlockGame;
using testing_support::BrickGame;
using testing_support::Cell;

// The symbol picture a cell shows, "" for none.
std::string symbolShown(GameObject& cell) {
  for (GameObject* child : cell.children())
    if (child->name() == CellSymbols::kChildName && child->activeInHierarchy())
      return child->getComponent<engine::SpriteRenderer>()->sprite.path;
  return "";
}

// The picture (and so the symbol) of each colour index: the block scenes list the colours in
// order, the brick scene in an order of its own.
using ColourOrder = std::array<int, 9>;
constexpr ColourOrder kBlockColours = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr ColourOrder kBrickColours = {0, 1, 3, 4, 6, 7, 2, 5, 8};

std::string symbolOf(int colour) { return "sprites/symbol_" + std::to_string(colour) + ".png"; }

// The cell shows its colour's symbol when the aid is on, and none when it is off.
void expectSymbolOfItsColour(GameObject& cell, bool on, const ColourOrder& colours = kBlockColours) {
  const int index = cell.getComponent<game::BrickInvMino>()->minoIndex;
  EXPECT_EQ(symbolShown(cell), on ? symbolOf(colours.at(size_t(index))) : "") << cell.name() << " of colour " << index;
}

// Every symbol shown anywhere in the world.
size_t symbolsShown(engine::Engine& engine) {
  size_t shown = 0;
  for (const engine::Component* component : engine.world().componentsInCreationOrder())
    if (component->gameObject().name() == CellSymbols::kChildName && component->gameObject().activeInHierarchy())
      ++shown;
  return shown;
}

std::vector<std::string> sortedSymbols(const std::vector<GameObject*>& cells) {
  std::vector<std::string> symbols;
  for (GameObject* cell : cells) symbols.push_back(symbolShown(*cell));
  std::sort(symbols.begin(), symbols.end());
  return symbols;
}

TEST(SymbolsSwitch, EachPressTurnsItOverAndTheChoiceLastsAcrossARestart) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tilvora-symbols-" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(file);
  std::ostringstream warnings;
  // The menu as a launch on that settings file shows it.
  auto launch = [&] {
    testing_support::MainMenuScene menu;
    menu.engine = testing_support::makeEngineWith(engine::SettingsStore::open(file.string(), warnings));
    menu.load();
    menu.click("b_settings_gr");
    return menu;
  };
  auto expectShown = [](testing_support::MainMenuScene& menu, bool on) {
    EXPECT_EQ(game::runState(*menu.engine).symbolsShown, on);
    EXPECT_EQ(menu.shown("b_symbols_gr/on"), on);
    EXPECT_EQ(menu.shown("b_symbols_gr/off"), !on);
  };
  {
    auto menu = launch();
    expectShown(menu, false);  // off until first switched on
    menu.click("b_symbols_gr");
    expectShown(menu, true);
    EXPECT_EQ(menu.engine->settings().getInt(game::keys::kSymbolsOn), 1);
  }
  {
    auto menu = launch();
    expectShown(menu, true);
    menu.click("b_symbols_gr");
    expectShown(menu, false);
    EXPECT_EQ(menu.engine->settings().getInt(game::keys::kSymbolsOn), 0);
  }
  {
    auto menu = launch();
    expectShown(menu, false);
  }
  EXPECT_EQ(warnings.str(), "");
  std::filesystem::remove(file);
}

TEST(CellSymbols, AMatch3BlockGameShowsThemOnTheTrayThePreviewAndTheBoardAndTheyClearWithTheirCells) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    BlockGame play;
    game::runState(*play.engine).symbolsShown = on;
    game::runState(*play.engine).Global_Match3_Bool = true;
    play.prepare();
    play.queueDeal({0, 0, 0}, {"Bl_Tet_I_2", "Bl_Tet_I_1", "Bl_Tet_I_1"}, {3, 3, 2, 4});
    play.load();
    ASSERT_EQ(play.engine->random().queued(), 0u);
    for (int slot = 0; slot < 3; ++slot)
      for (GameObject* mino : play.piece(slot).children()) expectSymbolOfItsColour(*mino, on);
    // A row of four of colour 3 once the pair lands left of two placed cells of that colour.
    GameObject& kept = play.fill({0, 1}, 1);
    play.fill({2, 0}, 3);
    play.fill({3, 0}, 3);
    expectSymbolOfItsColour(kept, on);

    GameObject& pair = play.piece(0);
    play.drag(pair, {0, 0});
    auto* preview = play.engine->world().findObjectOfType<game::BlockLandingPreview>();
    ASSERT_EQ(preview->landingCells().size(), 2u);
    std::vector<GameObject*> marks;
    for (GameObject* mark : preview->gameObject().children())
      if (mark->activeSelf() && mark->name() == "landing_mark") marks.push_back(mark);
    const std::string pairSymbol = on ? symbolOf(3) : "";
    EXPECT_EQ(sortedSymbols(marks), (std::vector<std::string>{pairSymbol, pairSymbol}));

    play.release(pair);
    play.frames(1);
    for (Cell cell : {Cell{0, 0}, Cell{1, 0}}) {
      ASSERT_TRUE(play.filled(cell)) << cell;
      expectSymbolOfItsColour(*play.game->grid[size_t(cell.x)][size_t(cell.y)], on);
    }
    play.frames(40);
    EXPECT_EQ(play.filledCells(), (std::vector<Cell>{{0, 1}}));
    // Left: the kept cell's and the two tray pieces' symbols.
    EXPECT_EQ(symbolsShown(*play.engine), on ? 3u : 0u);
  }
}

TEST(CellSymbols, TheBrickBoardShowsThemOnThePieceTheNextPieceTheSettledCellsAndTheLineFeed) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    BrickGame play;
    game::runState(*play.engine).symbolsShown = on;
    play.prepare({.easy = true});
    play.queuePiece("Bl_Tet_T", {3});
    play.queuePiece("Bl_Tet_I_1", {5});  // the next piece
    play.load();
    GameObject& piece = play.waitForPiece();
    play.game->fallSpeed = 1000;
    for (GameObject* mino : piece.children()) expectSymbolOfItsColour(*mino, on, kBrickColours);
    for (GameObject* mino : play.preview()->children()) expectSymbolOfItsColour(*mino, on, kBrickColours);

    play.placePiece({5, 17});
    play.holdKey(engine::Key::Up);
    play.frames(2);  // the landing, then the settled cells
    play.releaseKey(engine::Key::Up);
    ASSERT_EQ(play.settledCells().size(), 4u);
    for (Cell cell : play.settledCells()) expectSymbolOfItsColour(*play.game->grid[size_t(cell.x)][size_t(cell.y)], on, kBrickColours);

    // The line feed's six cells, each of its own colour (a column, then a colour, per cell).
    for (int landing = 1; landing < 5; ++landing) play.game->DeleteRow();
    for (int column : {0, 2, 4, 6, 8, 10}) {
      play.engine->random().queue(column);
      play.engine->random().queue(column / 2 + 1);
    }
    play.game->DeleteRow();
    ASSERT_EQ(play.engine->random().queued(), 0u);
    for (int column : {0, 2, 4, 6, 8, 10}) {
      GameObject* fed = play.game->grid[size_t(column)][17].get();
      ASSERT_NE(fed, nullptr) << column;
      expectSymbolOfItsColour(*fed, on, kBrickColours);
    }
  }
}

}  // namespace
