// The supply of pieces: where each piece enters the board and how it sits in the preview, the
// order of the draws, the promotion of the preview piece, and the end of the supply at game over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/board/brick_inv_mino.h"
#include "game/pieces/deal_tables.h"
#include "support/brick_fixture.h"

namespace {

using engine::GameObject;
using engine::Key;
using engine::Vec2;
using engine::Vec3;
using testing_support::BrickGame;
using testing_support::Cell;
using testing_support::ModeFlags;

// Colours come back in child order, so callers can compare them one by one with the queued draws.
// Each child must carry a BrickInvMino, as the pointer is used unchecked.
std::vector<int> coloursOf(const GameObject& piece) {
  std::vector<int> colours;
  for (GameObject* mino : piece.children()) colours.push_back(mino->getComponent<game::BrickInvMino>()->minoIndex);
  return colours;
}

// The pool is read with at(), so a colour index outside it, a negative one included, throws
// instead of reading past the end.
void expectPictures(const BrickGame& play, const GameObject& piece) {
  for (GameObject* mino : piece.children())
    EXPECT_EQ(mino->getComponent<engine::SpriteRenderer>()->sprite,
              play.game->minoSpritePool.at(size_t(mino->getComponent<game::BrickInvMino>()->minoIndex)));
}

// A destroyed child can still be listed under its parent for a while, so those marked for
// destruction are left out of the count.
size_t liveChildren(const engine::ObjectRef& group) {
  size_t n = 0;
  for (GameObject* child : group->children()) n += child->markedForDestruction() ? 0 : 1;
  return n;
}

void expectPreviewScale(const GameObject& preview) {
  EXPECT_EQ(preview.localScale().x, 7.0f);
  EXPECT_EQ(preview.localScale().y, 7.0f);
  for (GameObject* mino : preview.children()) {
    EXPECT_FLOAT_EQ(mino->localScale().x, 0.9f);
    EXPECT_FLOAT_EQ(mino->localScale().y, 0.9f);
  }
}

// Every piece gets a game of its own, so the draws queued for one cannot leak into the next.
TEST(BrickSpawn, EveryPieceOfEveryTableEntersWithItsLowestRowOnTheEntryRowAndIsCentredInThePreview) {
  const ModeFlags difficulties[] = {{.classic = true}, {.easy = true}, {.hard = true}};
  // Entry positions of a few pieces, by their origins; the preview shift of two.
  struct Known {
    const char* piece;
    Vec2 entry;
  };
  const Known entries[] = {{"Bl_Tet_O", {6, 1}}, {"Bl_Tet_T", {5, 1}}, {"Bl_Tet_I_4", {5, 0}}};
  // Here the entry field holds a local position in the preview group. O's cells centre half a cell
  // left of and below its origin, so at scale 7 the shift is 0.5 * 7 = 3.5 each way; X needs none.
  const Known previewShifts[] = {{"Bl_Tet_O", {3.5f, 3.5f}}, {"Bl_Tet_X", {0, 0}}};
  for (const ModeFlags& difficulty : difficulties) {
    // Setting the flags with prepare is enough to select a table, so this game is never loaded.
    BrickGame chooser;  // the table the difficulty deals from
    chooser.prepare(difficulty);
    const game::DealTable& table = *game::SelectedBrickTable(*chooser.engine);
    for (std::string_view name : table.pieces) {
      SCOPED_TRACE(std::string(table.name) + ": " + std::string(name));
      BrickGame play;
      play.prepare(difficulty);
      // The first spawn takes two pieces, the one in play and then the preview, so the name is
      // queued twice. Without Match3 one colour draw covers a whole piece.
      play.queuePiece(name, {2});
      play.queuePiece(name, {3});
      play.load();
      GameObject& piece = play.waitForPiece();
      EXPECT_EQ(play.drawError(), "");
      EXPECT_EQ(piece.name(), name);
      const std::vector<Cell> cells = play.pieceCells();
      ASSERT_FALSE(cells.empty());
      // The cells are sorted row by row, so the first one lies on the lowest row; the check above
      // keeps front() off an empty list.
      EXPECT_EQ(cells.front().y, 0) << "lowest row";
      for (Cell cell : cells)
        EXPECT_TRUE(play.game->CheckIsInsideGrid({float(cell.x), float(cell.y)})) << cell;
      // A listed piece is checked only under the tables that deal it; other names pass through
      // without a comparison.
      for (const Known& known : entries) {
        if (name == known.piece) {
          EXPECT_EQ(piece.position().xy(), known.entry);
        }
      }

      GameObject* preview = play.preview();
      ASSERT_NE(preview, nullptr);
      EXPECT_EQ(preview->name(), name);
      EXPECT_EQ(preview->parent(), play.game->tetromino_Preview_gr.get());
      expectPreviewScale(*preview);
      for (const Known& known : previewShifts) {
        if (name == known.piece) {
          EXPECT_EQ(preview->localPosition().xy(), known.entry);
        }
      }
      // The minos' bounding box is centred on the preview group's origin.
      float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
      // The box spans the minos' positions, not their edges. Since the minos are equally large,
      // the centre is the same.
      for (GameObject* mino : preview->children()) {
        const Vec3 at = mino->position();
        left = std::min(left, at.x), right = std::max(right, at.x);
        bottom = std::min(bottom, at.y), top = std::max(top, at.y);
      }
      const Vec3 origin = play.game->tetromino_Preview_gr->position();
      EXPECT_NEAR((left + right) / 2, origin.x, 1e-4);
      EXPECT_NEAR((bottom + top) / 2, origin.y, 1e-4);
    }
  }
}

TEST(BrickSpawn, TheFirstSpawnDrawsThePieceInPlayAndItsColoursThenThePreviewAndItsColours) {
  struct Case {
    const char* name;
    bool match3;
    std::vector<int> inPlay, inPreview;  // colour draws
    std::vector<int> inPlayColours, inPreviewColours;
  };
  // In the plain case the single draw 3 colours all four minos; in Match3 the draws 1, 2, 3, 4 go
  // to the children in order.
  const Case cases[] = {
      {"plain: one colour a piece", false, {3}, {8}, {3, 3, 3, 3}, {8, 8, 8, 8}},
      {"Match3: one colour a mino", true, {1, 2, 3, 4}, {4, 4, 2, 1}, {1, 2, 3, 4}, {4, 4, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BrickGame play;
    play.prepare({.match3 = c.match3, .easy = true});
    play.queuePiece("Bl_Tet_T", c.inPlay);
    play.queuePiece("Bl_Tet_O", c.inPreview);
    play.load();
    GameObject& piece = play.waitForPiece();
    // An empty queue shows that the spawn used up every queued draw and left none for a later one.
    EXPECT_EQ(play.engine->random().queued(), 0u);
    EXPECT_EQ(play.drawError(), "");
    EXPECT_EQ(piece.name(), "Bl_Tet_T");
    EXPECT_EQ(coloursOf(piece), c.inPlayColours);
    expectPictures(play, piece);
    ASSERT_NE(play.preview(), nullptr);
    EXPECT_EQ(play.preview()->name(), "Bl_Tet_O");
    EXPECT_EQ(coloursOf(*play.preview()), c.inPreviewColours);
    expectPictures(play, *play.preview());
    EXPECT_EQ(liveChildren(play.game->tetromino_Falling_gr), 1u);
    EXPECT_EQ(liveChildren(play.game->tetromino_Preview_gr), 1u);
  }
}

TEST(BrickSpawn, ALaterSpawnPromotesThePreviewAndMakesOneNewPreview) {
  BrickGame play;
  play.prepare({.easy = true});
  play.queuePiece("Bl_Tet_T", {3});
  play.queuePiece("Bl_Tet_O", {6});
  play.load();
  play.waitForPiece();
  play.game->fallSpeed = 1000;
  // Kept before the landing so that the next piece can be compared by address: it must be this
  // very object, not a copy.
  GameObject* promoted = play.preview();
  play.placePiece({5, 17});
  // Only one piece is queued, because the next spawn draws just the new preview. It has to be
  // queued before waitForPiece lets that spawn run.
  play.queuePiece("Bl_Tet_I_4", {2});
  play.holdKey(Key::Up);
  play.frames(1);
  play.releaseKey(Key::Up);
  play.frames(1);  // settled
  ASSERT_EQ(play.piece(), nullptr);

  GameObject& piece = play.waitForPiece();
  EXPECT_EQ(&piece, promoted);
  EXPECT_EQ(play.engine->random().queued(), 0u);
  EXPECT_EQ(piece.name(), "Bl_Tet_O");
  EXPECT_EQ(coloursOf(piece), (std::vector<int>{6, 6, 6, 6}));
  EXPECT_EQ(piece.parent(), play.game->tetromino_Falling_gr.get());
  // Both preview scales, 7 on the piece and 0.9 on its minos, must be back to 1, or the cells
  // would not line up with the board.
  EXPECT_EQ(piece.localScale(), (Vec3{1, 1, 1}));
  for (GameObject* mino : piece.children()) EXPECT_EQ(mino->localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(piece.position().xy(), (Vec2{6, 1}));
  EXPECT_EQ(play.pieceCells(), (std::vector<Cell>{{5, 0}, {6, 0}, {5, 1}, {6, 1}}));

  GameObject* preview = play.preview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->name(), "Bl_Tet_I_4");
  EXPECT_EQ(coloursOf(*preview), (std::vector<int>{2, 2, 2, 2}));
  EXPECT_EQ(preview->parent(), play.game->tetromino_Preview_gr.get());
  expectPreviewScale(*preview);
  EXPECT_EQ(liveChildren(play.game->tetromino_Falling_gr), 1u);
  EXPECT_EQ(liveChildren(play.game->tetromino_Preview_gr), 1u);
}

TEST(BrickSpawn, APieceThatEntersOnASettledCellEndsTheGameAtOnce) {
  BrickGame play;
  play.prepare({.easy = true});
  play.queuePiece("Bl_Tet_T", {3});
  play.load();
  // T enters with its origin at {5, 1} and covers {5, 0}, {4, 1}, {5, 1} and {6, 1}, so this cell
  // blocks its right arm. It must be settled before the piece arrives.
  play.settle({6, 1});
  play.waitForPiece();  // its start ends the game
  EXPECT_FALSE(play.game->brickInvInGame_bool);
  EXPECT_TRUE(play.game->zaglushka_For_UI->activeSelf());
  const std::vector<Cell> cells = play.pieceCells();
  // Held keys would normally move the piece; after game over its cells must stay the same
  // throughout.
  play.holdKey(Key::Up);
  play.holdKey(Key::Left);
  play.frames(100);
  EXPECT_EQ(play.pieceCells(), cells);
}

TEST(BrickSpawn, AfterGameOverAWaitingSpawnMakesNothing) {
  // At the start of the game.
  {
    BrickGame play;
    play.prepare();
    play.load();
    // The game ends while the first spawn is still waiting, so no draws are queued and neither
    // piece may appear.
    play.game->GameOver();
    play.frames(20);
    EXPECT_EQ(play.game->nextTetromino.get(), nullptr);
    EXPECT_EQ(play.game->previewTetromino.get(), nullptr);
    EXPECT_EQ(liveChildren(play.game->tetromino_Falling_gr), 0u);
    EXPECT_EQ(liveChildren(play.game->tetromino_Preview_gr), 0u);
  }
  // After a landing, while the row pass waits.
  {
    BrickGame play;
    play.prepare({.easy = true});
    play.queuePiece("Bl_Tet_T", {3});
    play.load();
    play.waitForPiece();
    play.game->fallSpeed = 1000;
    GameObject* preview = play.preview();
    play.placePiece({5, 17});
    play.holdKey(Key::Up);
    // One frame lands the piece and the next settles it, so game over falls inside the half-second
    // wait for the row pass.
    play.frames(2);
    play.game->GameOver();
    // Long enough to outlast both waits: 32 frames to the row pass and 4 more to the next piece.
    play.frames(60);
    EXPECT_EQ(play.piece(), nullptr);
    EXPECT_EQ(play.preview(), preview);
    EXPECT_EQ(preview->parent(), play.game->tetromino_Preview_gr.get());
    // A row pass that cleared nothing would have raised this count to 1.
    EXPECT_EQ(play.game->tetrominoLandCount, 0);  // no row pass either
  }
}

}  // namespace
