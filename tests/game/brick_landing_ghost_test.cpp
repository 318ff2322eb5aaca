// The outline of where the brick piece in play would settle: after every move and turn it
// stands on the very cells where pushing the piece straight up then settles it, and it is
// drawn there; before a piece is in play and after it settles nothing is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/preview/brick_landing_ghost.h"
#include "support/brick_fixture.h"

namespace {

using engine::GameObject;
using engine::Key;
using engine::Vec2;
using testing_support::BrickGame;
using testing_support::Cell;

using Cells = std::vector<Cell>;

Cells sorted(Cells cells) {
  std::sort(cells.begin(), cells.end(), [](Cell a, Cell b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  return cells;
}

Cells cellsOf(const std::vector<Vec2>& points) {
  Cells cells;
  for (Vec2 p : points) cells.push_back({int(p.x), int(p.y)});
  return sorted(cells);
}

game::BrickLandingGhost& ghostOf(BrickGame& play) {
  auto* ghost = play.engine->world().findObjectOfType<game::BrickLandingGhost>();
  if (!ghost) throw std::logic_error("no landing ghost in the scene");
  return *ghost;
}

// The cells of the outline marks shown now.
Cells shownOutline(game::BrickLandingGhost& ghost) {
  Cells cells;
  for (GameObject* mark : ghost.gameObject().children())
    if (mark->activeSelf()) cells.push_back({int(mark->position().x), int(mark->position().y)});
  return sorted(cells);
}

void tap(BrickGame& play, Key key) {
  play.holdKey(key);
  play.frames(1);
  play.releaseKey(key);
}

TEST(BrickLandingGhost, StandsWherePushingUpSettlesThePieceAfterEveryMoveAndTurn) {
  struct Case {
    const char* name;
    const char* piece;
    Vec2 at;
    Cells settled;
    std::function<void(BrickGame&)> move;  // the player's last move before the outline is read
  };
  auto nothing = [](BrickGame& play) { play.frames(1); };
  const Case cases[] = {
      {"empty board", "Bl_Tet_I_1", {5, 3}, {}, nothing},
      {"under a settled cell", "Bl_Tet_I_1", {5, 3}, {{5, 12}}, nothing},
      {"an L under an overhang", "Bl_Tet_L", {4, 2}, {{3, 16}, {4, 16}, {5, 13}, {6, 16}}, nothing},
      {"after a move left", "Bl_Tet_I_3", {6, 4}, {{4, 9}, {5, 15}, {6, 15}, {7, 15}}, [](BrickGame& p) { tap(p, Key::Left); }},
      {"after a move right", "Bl_Tet_J", {3, 4}, {{5, 10}}, [](BrickGame& p) { tap(p, Key::Right); }},
      {"after a turn", "Bl_Tet_I_4", {5, 4}, {{4, 14}, {6, 11}, {7, 11}, {8, 11}}, [](BrickGame& p) { tap(p, Key::Down); }},
      {"right under the pile", "Bl_Tet_O", {5, 10}, {{5, 12}, {6, 12}}, nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BrickGame play;
    play.prepare({.easy = true});
    play.queuePiece(c.piece);
    play.load();
    play.waitForPiece();
    play.game->fallSpeed = 1000;  // the speed timer stays out of the way
    for (Cell cell : c.settled) play.settle(cell, 3);
    play.placePiece(c.at);
    c.move(play);
    game::BrickLandingGhost& ghost = ghostOf(play);
    const Cells outline = cellsOf(ghost.LandingPoints());
    ASSERT_FALSE(outline.empty());
    EXPECT_EQ(shownOutline(ghost), outline);
    const Cells inPlay = play.pieceCells();

    // Pushed straight up until it settles.
    play.holdKey(Key::Up);
    for (int i = 0; i < 200 && play.piece() && !play.drive().landed; ++i) play.frames(1);
    play.releaseKey(Key::Up);
    ASSERT_TRUE(play.piece() && play.drive().landed);
    EXPECT_EQ(play.pieceCells(), outline) << "from " << inPlay.front();
    play.frames(2);
    EXPECT_TRUE(shownOutline(ghost).empty());  // settled: no piece in play
  }
}

}  // namespace
