// Dropping a tray piece: the fit test on each mino's own cell, the snap, the cells written into
// the board, the return to the slot after a bad drop, the tap without a move, and the new tray
// dealt inside the release of the tray's last piece.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/hit_area.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/brick_inv_mino.h"
#include "game/modes/run_state.h"
#include "support/block_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using testing_support::BlockGame;
using testing_support::Cell;

using Sounds = std::vector<std::string>;

// Starts an 8 x 8 game, sound on, whose first tray is `first` in slot 0 (colour 3, unturned)
// and two one-cell pieces (colour 1).
void startWith(BlockGame& play, const char* first) {
  game::runState(*play.engine).isSound = true;
  play.prepare();
  play.queueDeal({0, 0, 0}, {first, "Bl_Tet_I_1", "Bl_Tet_I_1"}, {3, 1, 1});
  play.load();
  ASSERT_EQ(play.engine->random().queued(), 0u);
  play.sounds();
}

struct BlockPlacement : ::testing::Test {
  BlockGame play;
  void start(const char* first) { startWith(play, first); }
};

TEST(BlockPlacementDrops, EachMinoIsTestedOnItsOwnCellAndOnlyFreeSnappedCellsAreWritten) {
  struct Case {
    const char* piece;
    Vec2 target;                // the piece's position at the release
    std::vector<Cell> before;   // cells filled beforehand
    std::vector<Cell> written;  // new board cells; empty when the piece does not fit
  };
  const Case cases[] = {
      // Halfway: the minos at 2.5 and 3.5 test cells 2 and 4; the snap to 2 puts the second on
      // the filled cell 3, where it leaves nothing.
      {"Bl_Tet_I_2", {2.5f, 4.5f}, {{3, 4}}, {{2, 4}}},
      // Minos at -0.5, 0.5, 1.5 test cells 0, 0, 2; snapped to 0 the first lies off the board.
      {"Bl_Tet_I_3", {0.5f, 2}, {}, {{0, 2}, {1, 2}}},
      {"Bl_Tet_I_1", {-0.5f, 0}, {}, {{0, 0}}},
      {"Bl_Tet_I_2", {3, 3}, {{2, 3}, {5, 3}}, {{3, 3}, {4, 3}}},
      {"Bl_Tet_I_1", {-0.51f, 0}, {}, {}},
      {"Bl_Tet_I_1", {7.5f, 3}, {}, {}},
      {"Bl_Tet_I_2", {6.6f, 0}, {}, {}},          // the second mino rounds to 8
      {"Bl_Tet_I_2", {2, 2}, {{3, 2}}, {}},       // the second mino on a filled cell
      {"Bl_Tet_I_3", {3, -0.6f}, {}, {}},         // below the board
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.piece) + " at " + std::to_string(c.target.x) + ", " +
                 std::to_string(c.target.y));
    BlockGame play;
    startWith(play, c.piece);
    for (Cell cell : c.before) play.fill(cell, 5);
    std::vector<GameObject*> old;
    for (Cell cell : c.before) old.push_back(play.game->grid[size_t(cell.x)][size_t(cell.y)].get());
    GameObject& piece = play.piece(0);
    const Vec3 spawn = play.dragOf(piece).spawnPosition;

    play.drop(piece, c.target);
    play.frames(1);

    std::vector<Cell> expected = c.before;
    expected.insert(expected.end(), c.written.begin(), c.written.end());
    std::vector<Cell> filled = play.filledCells();
    EXPECT_EQ(filled.size(), expected.size());
    for (Cell cell : expected) EXPECT_TRUE(play.filled(cell)) << cell;
    for (size_t i = 0; i < c.before.size(); ++i)  // what was there stays there
      EXPECT_EQ(play.game->grid[size_t(c.before[i].x)][size_t(c.before[i].y)].get(), old[i]);

    if (!c.written.empty()) {
      for (Cell cell : c.written) {
        GameObject* cellObject = play.game->grid[size_t(cell.x)][size_t(cell.y)].get();
        ASSERT_NE(cellObject, nullptr) << cell;
        GameObject& made = *cellObject;
        EXPECT_EQ(made.name(), "block_pole");
        EXPECT_EQ(made.parent(), play.game->tetromino_Pole_gr.get());
        EXPECT_EQ(made.position().xy(), (Vec2{float(cell.x), float(cell.y)}));
        EXPECT_EQ(made.getComponent<game::BrickInvMino>()->minoIndex, 3);
        EXPECT_EQ(made.getComponent<engine::SpriteRenderer>()->sprite, play.game->minoSpritePool[3]);
      }
      EXPECT_EQ(play.slot(0), nullptr);  // the piece is gone
      EXPECT_EQ(play.game->globalX, 2);
      EXPECT_EQ(play.game->score, 15);
      EXPECT_EQ(play.sounds(), (Sounds{"Block_move"}));
    } else {
      ASSERT_EQ(play.slot(0), &piece);
      EXPECT_EQ(piece.position(), spawn);
      EXPECT_EQ(piece.localScale(), (Vec3{0.4f, 0.4f, 0.4f}));
      for (GameObject* mino : piece.children()) EXPECT_EQ(mino->localScale(), (Vec3{0.9f, 0.9f, 0.9f}));
      EXPECT_TRUE(piece.getComponent<engine::HitArea>()->enabled());  // it can be taken again
      EXPECT_EQ(play.game->globalX, 3);
      EXPECT_EQ(play.game->score, 0);
      EXPECT_EQ(play.sounds(), (Sounds{"Block_badMove"}));
    }
  }
}

TEST_F(BlockPlacement, WhileDraggedThePieceIsFullSizeInFrontWithSmallerMinos) {
  start("Bl_Tet_I_3");
  GameObject& piece = play.piece(0);
  game::BlockTetromino& drag = play.dragOf(piece);
  drag.onPointerDown(engine::PointerEvent{{0, -3}});
  EXPECT_EQ(piece.position(), (Vec3{drag.spawnPosition.x, drag.spawnPosition.y + 3.5f, -1}));
  EXPECT_EQ(piece.localScale(), (Vec3{1, 1, 1}));
  for (GameObject* mino : piece.children()) EXPECT_EQ(mino->localScale(), (Vec3{0.85f, 0.85f, 0.85f}));
  // The piece keeps the displacement from the pointer that it had right after the lift.
  drag.onPointerDrag(engine::PointerEvent{{2, 1}});
  EXPECT_NEAR(piece.position().x, drag.spawnPosition.x + 2, 1e-5);
  EXPECT_NEAR(piece.position().y, drag.spawnPosition.y + 3.5f + 4, 1e-5);
  EXPECT_EQ(piece.position().z, -1);
}

TEST_F(BlockPlacement, ATapIsJudgedAtTheLiftedPositionAboveTheSlot) {
  start("Bl_Tet_I_1");
  // The middle slot is at x = 3.5: lifted 3.5 cells from y = -2.98 the piece lies over cell (4, 1).
  GameObject& piece = play.piece(1);
  ASSERT_EQ(piece.position().xy(), (Vec2{3.5f, -2.98f}));
  GameObject& blocker = play.fill({4, 1});
  play.tapWithPointer(piece);
  EXPECT_EQ(play.slot(1), &piece);
  EXPECT_EQ(piece.position().xy(), (Vec2{3.5f, -2.98f}));
  play.frames(1);
  EXPECT_EQ(play.sounds(), (Sounds{"Block_badMove"}));

  play.game->grid[4][1] = {};
  play.engine->destroy(&blocker);
  play.frames(1);
  play.tapWithPointer(piece);
  EXPECT_EQ(play.filledCells(), (std::vector<Cell>{{4, 1}}));
  EXPECT_EQ(play.slot(1), nullptr);
  EXPECT_EQ(play.game->globalX, 2);
}

TEST_F(BlockPlacement, TheTraysLastPieceDealsTheNextTrayInsideItsRelease) {
  start("Bl_Tet_I_1");
  play.drop(play.piece(0), {0, 0});
  play.drop(play.piece(1), {2, 0});
  play.frames(1);
  GameObject& last = play.piece(2);
  play.queueDeal({1, 0, 2}, {"Bl_Tet_O", "Bl_Tet_L", "Bl_Tet_J"}, {2, 3, 4});

  play.drop(last, {4, 0});
  // Still inside the release's frame: three new pieces, and the placed one on its way out.
  EXPECT_EQ(play.game->globalX, 3);
  EXPECT_EQ(play.engine->random().queued(), 0u);
  EXPECT_TRUE(last.markedForDestruction());
  ASSERT_NE(play.slot(0), nullptr);
  EXPECT_EQ(play.piece(0).name(), "Bl_Tet_O");
  EXPECT_EQ(play.piece(1).name(), "Bl_Tet_L");
  EXPECT_EQ(play.piece(2).name(), "Bl_Tet_J");

  play.frames(1);
  EXPECT_EQ(play.game->tetromino_Spawn_gr->childCount(), 3u);
  EXPECT_EQ(play.filledCells(), (std::vector<Cell>{{0, 0}, {2, 0}, {4, 0}}));
  EXPECT_EQ(play.game->score, 45);
  EXPECT_GT(play.game->movesCount, 0);  // the deal's moves check, with the new tray
  EXPECT_EQ(play.engine->random().takeError(), std::nullopt);
}

}  // namespace
