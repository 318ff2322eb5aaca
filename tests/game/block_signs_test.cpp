// The signs over the block board stay readable: a congratulation keeps its place by the
// placement's rule and is made only as small as it must be for every letter to stay on the
// screen, at the board's edges and corners, on every board and phone shape; the new-best sign
// stands between the board and the tray, on the screen, behind a dragged piece.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "support/block_fixture.h"
#include "support/screen_boxes.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using testing_support::BlockGame;
using testing_support::Box;
using testing_support::labelBox;

// size is the number of cells along one side, so the highest cell index is size - 1: 7, 9 and 11
// on the three boards.
struct Board {
  const char* scene;
  int size;
};
constexpr Board kBoards[] = {{"Block_8_8", 8}, {"Block_10_10", 10}, {"Block_12_12", 12}};
// 21:9, 16:9 and 3:4.
constexpr Vec2 kScreens[] = {{1080, 2520}, {1080, 1920}, {768, 1024}};

// The screen size goes in before the scene is prepared and loaded, so whatever the load lays out
// is laid out for the shape under test.
void loadOn(BlockGame& play, const Board& board, Vec2 screen) {
  play.engine->setScreenSize(screen);
  play.prepare(board.scene);
  play.load(board.scene);
}

// A fresh game on every board and screen shape in turn.
void onEveryBoardAndScreen(const std::function<void(BlockGame&, const Board&)>& check) {
  for (const Board& board : kBoards)
    for (Vec2 screen : kScreens) {
      SCOPED_TRACE(std::string(board.scene) + " on " + std::to_string(int(screen.x)) + " x " +
                   std::to_string(int(screen.y)));
      // Three boards on three screens give nine runs, each with its own game, so no sign or moved
      // piece carries over from one to the next.
      BlockGame play;
      loadOn(play, board, screen);
      check(play, board);
    }
}

// Looks among the root objects only. A sign already marked for destruction is passed over, because
// the congratulation test destroys a sign and makes another of the same name without running a
// frame between them.
GameObject* signNamed(BlockGame& play, const std::string& name) {
  for (GameObject* root : play.engine->world().roots())
    if (root->name() == name && !root->markedForDestruction()) return root;
  return nullptr;
}

TEST(BlockSigns, CongratulationsKeepTheirPlaceAndEveryLetterOnScreen) {
  onEveryBoardAndScreen([](BlockGame& play, const Board& board) {
    const Box seen = testing_support::screenBox(*play.engine);
    const engine::Font& font = play.engine->assets().font();
    GameObject& piece = play.piece(0);
    const int last = board.size - 1;
    // Both edges and the middle on each axis cover the corners, the edges and the centre: x and y
    // take 0, 3 and 7 on the 8 x 8 board, and 0, 5 and 11 on the 12 x 12 one.
    for (int x : {0, last / 2, last})
      for (int y : {0, last / 2, last})
        for (int lines = 1; lines <= 6; ++lines) {
          SCOPED_TRACE(std::to_string(lines) + " lines at " + std::to_string(x) + ", " + std::to_string(y));
          // The piece is moved by hand and not dropped: it only tells PozdravlenieShow where to
          // put the sign, while numberOfRowsThisTurn picks which of the six signs is made.
          piece.setPosition({float(x), float(y), 0.5f});
          play.game->numberOfRowsThisTurn = lines;
          play.game->PozdravlenieShow(piece);
          GameObject* sign = signNamed(play, "pozdr_" + std::to_string(lines) + "_line(Clone)");
          ASSERT_NE(sign, nullptr);
          // The placement's rule: a coordinate below 1 moves up by one and one above 8 moves down
          // by one, whatever the board's size. So 0 becomes 1 and 11 becomes 10, but 7, the last
          // cell of the 8 x 8 board, stays at 7.
          const float a = x < 1 ? float(x) + 1 : x > 8 ? float(x) - 1 : float(x);
          const float b = y < 1 ? float(y) + 1 : y > 8 ? float(y) - 1 : float(y);
          EXPECT_EQ(sign->position().xy(), (Vec2{a, b}));
          for (GameObject* part : sign->children()) {
            const auto* label = part->getComponent<engine::TextLabel>();
            if (!label) continue;
            const Box box = labelBox(*label, font);
            EXPECT_TRUE(box.inside(seen)) << label->text << ": " << box << " on a screen of " << seen;
          }
          play.engine->destroy(sign);
        }
  });
}

TEST(BlockSigns, ASignWithRoomKeepsItsSize) {
  BlockGame play;
  loadOn(play, kBoards[2], {1080, 1920});
  GameObject& piece = play.piece(0);
  // On the 12 x 12 board (5, 6) is far from every edge, so the sign needs no shrinking and its
  // scale must be exactly 1.
  piece.setPosition({5, 6, 0.5f});
  play.game->numberOfRowsThisTurn = 1;
  play.game->PozdravlenieShow(piece);
  GameObject* sign = signNamed(play, "pozdr_1_line(Clone)");
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->localScale(), (engine::Vec3{1, 1, 1}));
}

TEST(BlockSigns, TheNewBestSignStandsBetweenTheBoardAndTheTrayBehindADraggedPiece) {
  onEveryBoardAndScreen([](BlockGame& play, const Board&) {
    GameObject& sign = *play.game->pozdr_NewBestScore;
    sign.setActive(true);
    const Box seen = testing_support::screenBox(*play.engine);
    const auto& panel = *sign.getComponent<engine::SpriteRenderer>();
    const Box box = testing_support::worldBox(sign, {0, 0}, panel.drawnSize());
    const GameObject& tray = *play.engine->world().find("bottom_gr/Tray_panel");
    const Box trayBox =
        testing_support::worldBox(tray, {0, 0}, tray.getComponent<engine::SpriteRenderer>()->drawnSize());
    EXPECT_TRUE(box.inside(seen)) << box;
    EXPECT_LT(box.max.y, -0.5f) << "over the board's lowest row: " << box;  // cells are centred on whole units
    EXPECT_GT(box.min.y, trayBox.max.y) << "over the tray: " << box << " against " << trayBox;
    // The panel was found to be on the screen above, so a label inside the panel is on the screen
    // too.
    for (GameObject* part : sign.children()) {
      if (const auto* label = part->getComponent<engine::TextLabel>()) {
        EXPECT_TRUE(labelBox(*label, play.engine->assets().font()).inside(box)) << label->text;
      }
    }
    // A dragged piece is held at z = -1, and a larger z lies further back.
    const float draggedDepth = -1;
    EXPECT_GT(sign.position().z, draggedDepth);
  });
}

}  // namespace
