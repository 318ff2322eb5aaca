// The landing preview of a dragged tray piece shows what the release then does: the cells the
// piece takes, and the rows, columns or colour groups that clear; nothing where it does not
// fit. Showing it changes nothing in the game, and its marks are pooled.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/preview/block_landing_preview.h"
#include "game/modes/run_state.h"
#include "support/block_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using game::BoardCell;
using testing_support::BlockGame;
using testing_support::Cell;

using Cells = std::vector<Cell>;

struct Coloured {
  Cell cell;
  int colour;
};

Cells toCells(const std::vector<BoardCell>& cells) {
  Cells out;
  for (BoardCell c : cells) out.push_back({c.x, c.y});
  return out;
}

Cells sorted(Cells cells) {
  std::sort(cells.begin(), cells.end(), [](Cell a, Cell b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  return cells;
}

std::vector<Coloured> rowBut(int y, std::vector<int> gaps, int colour = 5) {
  std::vector<Coloured> cells;
  for (int x = 0; x < 8; ++x)
    if (std::find(gaps.begin(), gaps.end(), x) == gaps.end()) cells.push_back({{x, y}, colour});
  return cells;
}

std::vector<Coloured> columnBut(int x, std::vector<int> gaps, int colour = 6) {
  std::vector<Coloured> cells;
  for (int y = 0; y < 8; ++y)
    if (std::find(gaps.begin(), gaps.end(), y) == gaps.end()) cells.push_back({{x, y}, colour});
  return cells;
}

std::vector<Coloured> join(std::vector<std::vector<Coloured>> parts) {
  std::vector<Coloured> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

game::BlockLandingPreview& previewOf(BlockGame& play) {
  auto* preview = play.engine->world().findObjectOfType<game::BlockLandingPreview>();
  if (!preview) throw std::logic_error("no landing preview in the scene");
  return *preview;
}

// The cells the preview's own marks stand on, among its shown children, by kind.
Cells shownMarks(game::BlockLandingPreview& preview, const std::string& kind) {
  Cells cells;
  for (GameObject* mark : preview.gameObject().children())
    if (mark->activeSelf() && mark->name() == kind) {
      Vec2 at = mark->position().xy();
      cells.push_back({int(at.x), int(at.y)});
    }
  return sorted(cells);
}

TEST(BlockLandingPreview, ShowsTheCellsTheReleaseTakesAndTheCellsItClears) {
  struct Case {
    const char* name;
    bool match3;
    const char* piece;            // dealt into slot 0, unturned
    std::vector<int> colours;     // the deal's colour draws (one a piece, Match3 one a mino)
    Vec2 target;                  // the piece's position when it is let go
    std::vector<Coloured> before;
    Cells landing;                // the new board cells; none when the piece does not fit
    Cells clearing;
  };
  const Case cases[] = {
      {"fits", false, "Bl_Tet_I_2", {3, 1, 1}, {3, 3}, {{{2, 3}, 5}, {{5, 3}, 5}}, {{3, 3}, {4, 3}}, {}},
      {"off the board", false, "Bl_Tet_I_2", {3, 1, 1}, {6.6f, 0}, {}, {}, {}},
      {"on a filled cell", false, "Bl_Tet_I_2", {3, 1, 1}, {2, 2}, {{{3, 2}, 5}}, {}, {}},
      {"completes a row", false, "Bl_Tet_I_2", {3, 1, 1}, {3, 0}, rowBut(0, {3, 4}),
       {{3, 0}, {4, 0}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}},
      {"completes a row and a column", false, "Bl_Tet_I_2", {3, 1, 1}, {3, 0},
       join({rowBut(0, {3, 4}), columnBut(3, {0})}), {{3, 0}, {4, 0}},
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0},
        {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}}},
      // Halfway: the minos at 2.5 and 3.5 test cells 2 and 4; snapped to 2, the second stands
      // on the filled cell 3 and leaves nothing, and the first completes column 2.
      {"half a cell, completing a column", false, "Bl_Tet_I_2", {3, 1, 1}, {2.5f, 4.5f},
       join({columnBut(2, {4}), {{{3, 4}, 5}}}), {{2, 4}},
       {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}}},
      {"half a cell off the left edge", false, "Bl_Tet_I_3", {3, 1, 1}, {0.5f, 2}, {}, {{0, 2}, {1, 2}}, {}},
      {"half a cell past the top", false, "Bl_Tet_I_1", {3, 1, 1}, {4, 7.5f}, {}, {}, {}},
      {"Match3 group of three", true, "Bl_Tet_I_1", {3, 1, 1}, {4, 0}, {{{5, 0}, 3}, {{6, 0}, 3}, {{4, 1}, 2}},
       {{4, 0}}, {{4, 0}, {5, 0}, {6, 0}}},
      {"Match3 joins two pairs", true, "Bl_Tet_I_2", {3, 3, 1, 1},
       {3, 2}, {{{2, 2}, 3}, {{2, 1}, 3}, {{5, 2}, 3}, {{6, 2}, 1}},
       {{3, 2}, {4, 2}}, {{2, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}},
      {"Match3 pair only", true, "Bl_Tet_I_1", {3, 1, 1}, {4, 0}, {{{5, 0}, 3}, {{6, 0}, 2}}, {{4, 0}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockGame play;
    game::runState(*play.engine).Global_Match3_Bool = c.match3;
    play.prepare();
    play.queueDeal({0, 0, 0}, {c.piece, "Bl_Tet_I_1", "Bl_Tet_I_1"}, c.colours);
    play.load();
    ASSERT_EQ(play.engine->random().queued(), 0u);
    for (const Coloured& cell : c.before) play.fill(cell.cell, cell.colour);
    const Cells before = play.filledCells();
    GameObject& piece = play.piece(0);
    game::BlockLandingPreview& preview = previewOf(play);

    play.drag(piece, c.target);
    EXPECT_EQ(sorted(toCells(preview.landingCells())), sorted(c.landing));
    EXPECT_EQ(toCells(preview.clearingCells()), c.clearing);
    EXPECT_EQ(shownMarks(preview, "landing_mark"), sorted(c.landing));
    EXPECT_EQ(shownMarks(preview, "clearing_mark"), c.clearing);
    // Showing it moved nothing: the board and the dragged piece are as they were.
    EXPECT_EQ(play.filledCells(), before);
    EXPECT_EQ(piece.position().xy(), c.target);

    // What the release then does.
    const Cells landing = toCells(preview.landingCells());
    const Cells clearing = toCells(preview.clearingCells());
    play.release(piece);
    EXPECT_TRUE(shownMarks(preview, "landing_mark").empty());
    EXPECT_TRUE(shownMarks(preview, "clearing_mark").empty());
    play.frames(40);
    Cells expected;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        Cell cell{x, y};
        bool was = std::find(before.begin(), before.end(), cell) != before.end() ||
                   std::find(landing.begin(), landing.end(), cell) != landing.end();
        bool cleared = std::find(clearing.begin(), clearing.end(), cell) != clearing.end();
        if (was && !cleared) expected.push_back(cell);
      }
    EXPECT_EQ(play.filledCells(), expected);
    EXPECT_EQ(sorted(play.removalEffects()), clearing);
    EXPECT_EQ(play.slot(0) == nullptr, !landing.empty());  // placed, or back in the tray
  }
}

TEST(BlockLandingPreview, ItsMarksArePooledAcrossDrags) {
  BlockGame play;
  play.prepare();
  play.queueDeal({0, 0, 0}, {"Bl_Tet_I_3", "Bl_Tet_I_1", "Bl_Tet_I_1"}, {3, 1, 1});
  play.load();
  for (const Coloured& cell : rowBut(1, {2, 3, 4})) play.fill(cell.cell, cell.colour);
  GameObject& piece = play.piece(0);
  game::BlockLandingPreview& preview = previewOf(play);
  play.drag(piece, {3, 1});
  const size_t marks = preview.gameObject().childCount();
  EXPECT_EQ(marks, 3u + 8u);
  for (Vec2 at : {Vec2{3, 2}, Vec2{3, 1}, Vec2{3.2f, 1.1f}, Vec2{-3, 1}, Vec2{3, 1}}) {
    piece.setPosition({at.x, at.y, -1});
    preview.Show(piece);
    EXPECT_EQ(preview.gameObject().childCount(), marks);
  }
  // The faint cells carry the piece's own picture.
  for (GameObject* mark : preview.gameObject().children()) {
    if (mark->activeSelf() && mark->name() == "landing_mark") {
      EXPECT_EQ(mark->getComponent<engine::SpriteRenderer>()->sprite, play.game->minoSpritePool[3]);
    }
  }
}

}  // namespace
