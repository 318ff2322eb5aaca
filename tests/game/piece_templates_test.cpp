// The piece templates as the games expect them, the board-cell template, and the tray shift
// that centres a piece on its slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/input/hit_area.h"
#include "engine/render/sprite_renderer.h"
#include "game/block/block_tetromino.h"
#include "game/board/brick_inv_mino.h"
#include "game/brick/brick_inv_tetromino.h"
#include "game/pieces/tray_shift.h"
#include "support/test_engine.h"

namespace {

// Builds pieces from their prefabs and compares the measured layout with hand-written rows, then
// checks that the tray shift brings a piece's centre onto its slot. The kPieces table drives both
// loops: one measures each piece as instantiated, the other places the tray pieces under a parent
// at three scales and four turns. Both measure with worldBoxOfMinos, which works on mino centres,
// so a width in cells is the box's extent plus one. The last test calls TrayShift alone, with
// fixed angles and no engine.
constexpr float kEps = 1e-4f;

struct PieceRow {
  const char* name;
  int minos;
  // A half marks an axis on which the minos span an even number of cells: Bl_Tet_O has columns -1
  // and 0, so its centre there is -0.5.
  engine::Vec2 centre;               // of the minos' bounding box, from the origin, at rotation 0
  // With the centre this fixes the height: centre 0.5 and lowest row 0 put the top row at 1. When
  // empty, only the centre is compared.
  std::optional<int> lowestRow;      // of the minos, from the origin's row
  std::optional<int> leftmostColumn;
  bool allowRotation, limitRotation;
  bool inTray;                       // dealt by the block game
};

// The origin of each piece is fixed by the offsets the tray and the brick spawn use.
const PieceRow kPieces[] = {
    {"Bl_Tet_J", 4, {0, -0.5f}, -1, {}, true, false, true},
    {"Bl_Tet_T", 4, {0, -0.5f}, -1, {}, true, false, true},
    {"Bl_Tet_O_L", 5, {0, -0.5f}, -1, {}, true, false, false},
    {"Bl_Tet_O_J", 5, {0, -0.5f}, -1, {}, true, false, false},
    {"Bl_Tet_L", 4, {0, 0.5f}, 0, {}, true, false, true},
    {"Bl_Tet_S", 4, {0, 0.5f}, 0, {}, true, true, true},
    {"Bl_Tet_Z", 4, {0, 0.5f}, 0, {}, true, true, true},
    {"Bl_Tet_U", 5, {0, 0.5f}, 0, {}, true, false, false},
    {"Bl_Tet_O", 4, {-0.5f, -0.5f}, -1, -1, false, false, true},
    {"Bl_Tet_J_small", 3, {-0.5f, -0.5f}, -1, -1, true, false, true},
    {"Bl_Tet_I_2", 2, {0.5f, 0}, 0, {}, true, true, true},
    {"Bl_Tet_I_4", 4, {0.5f, 0}, 0, {}, true, true, true},
    {"Bl_Tet_I_1", 1, {0, 0}, 0, {}, false, false, true},
    {"Bl_Tet_I_3", 3, {0, 0}, 0, {}, true, true, true},
    {"Bl_Tet_L_3", 5, {0, 0}, -1, {}, true, false, true},
    {"Bl_Tet_L_3_big", 6, {0, 0}, -1, {}, true, false, true},
    {"Bl_Tet_O_3", 9, {0, 0}, -1, {}, false, false, true},
    {"Bl_Tet_X", 5, {0, 0}, -1, {}, false, false, true},
    {"Bl_Tet_J_big", 6, {0, 0}, -1, {}, true, false, false},
    {"Bl_Tet_L_big", 6, {0, 0}, -1, {}, true, false, false},
    {"Bl_Tet_S_big", 5, {0, 0}, -1, {}, true, true, false},
    {"Bl_Tet_T_big", 5, {0, 0}, -1, {}, true, false, false},
    {"Bl_Tet_Z_big", 5, {0, 0}, -1, {}, true, true, false},
    {"Bl_Tet_I_5", 5, {0, 0}, {}, {}, true, true, true},
};

// The row's name doubles as the last part of the asset key and as the name given to TrayShift.
std::string keyOf(const std::string& name) { return "prefab/BL_Tetromino/" + name; }

struct Box {
  engine::Vec2 min, max;
  engine::Vec2 centre() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
};

// Positions are world positions, so the parent's place and the piece's turn and scale are
// included. The box starts inside out so that the first mino sets both corners. Without minos it
// stays so and its centre comes out as 0, 0, a value many rows expect, which is why the mino count
// is asserted before the box is used.
Box worldBoxOfMinos(const engine::GameObject& piece) {
  Box box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (engine::GameObject* mino : piece.children()) {
    engine::Vec3 p = mino->position();
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  }
  return box;
}

bool isWhole(float v) { return std::fabs(v - std::round(v)) < kEps; }

struct PieceTemplatesTest : ::testing::Test {
  std::unique_ptr<engine::Engine> engine = testing_support::makeEngine();
};

TEST_F(PieceTemplatesTest, EveryPieceIsMinosUnderOneDisabledPieceObject) {
  ASSERT_EQ(std::size(kPieces), 24u);
  for (const PieceRow& row : kPieces) {
    SCOPED_TRACE(row.name);
    engine::GameObject& piece = engine->instantiate(keyOf(row.name));
    EXPECT_EQ(piece.name(), std::string(row.name) + "(Clone)");

    auto* block = piece.getComponent<game::BlockTetromino>();
    auto* hit = piece.getComponent<engine::HitArea>();
    auto* brick = piece.getComponent<game::BrickInvTetromino>();
    // A failed assertion ends the whole test, so the rows after this one are not checked.
    ASSERT_TRUE(block && hit && brick);
    EXPECT_FALSE(block->enabled());
    EXPECT_FALSE(hit->enabled());
    EXPECT_FALSE(brick->enabled());
    EXPECT_EQ(brick->allowRotation, row.allowRotation);
    EXPECT_EQ(brick->limitRotation, row.limitRotation);

    // Minos only, each on its own whole cell.
    ASSERT_EQ(piece.childCount(), static_cast<size_t>(row.minos));
    // The set drops repeated pairs, so two minos on one cell leave it smaller than the mino count.
    std::set<std::pair<int, int>> cells;
    for (engine::GameObject* mino : piece.children()) {
      EXPECT_NE(mino->getComponent<game::BrickInvMino>(), nullptr);
      auto* renderer = mino->getComponent<engine::SpriteRenderer>();
      ASSERT_NE(renderer, nullptr);
      EXPECT_TRUE(renderer->sprite);
      EXPECT_EQ(mino->childCount(), 0u);
      engine::Vec3 at = mino->localPosition();
      EXPECT_TRUE(isWhole(at.x) && isWhole(at.y)) << at.x << ", " << at.y;
      cells.insert({engine::roundToInt(at.x), engine::roundToInt(at.y)});
    }
    EXPECT_EQ(cells.size(), static_cast<size_t>(row.minos)) << "two minos share a cell";

    // The origin where the tray and spawn offsets expect it.
    Box box = worldBoxOfMinos(piece);
    EXPECT_NEAR(box.centre().x, row.centre.x, kEps);
    EXPECT_NEAR(box.centre().y, row.centre.y, kEps);
    // This asks whether a row is given, not whether it is nonzero: lowest row 0 is compared too.
    if (row.lowestRow) {
      EXPECT_NEAR(box.min.y, *row.lowestRow, kEps);
    }
    if (row.leftmostColumn) {
      EXPECT_NEAR(box.min.x, *row.leftmostColumn, kEps);
    }

    // The hit area is the minos' bounding box, whole cells included.
    EXPECT_NEAR(hit->offset.x, box.centre().x, kEps);
    EXPECT_NEAR(hit->offset.y, box.centre().y, kEps);
    // The box joins mino centres, so half a cell is added at each end: columns -1 and 0 give 0 -
    // (-1) + 1 = 2.
    EXPECT_NEAR(hit->size.x, box.max.x - box.min.x + 1, kEps);
    EXPECT_NEAR(hit->size.y, box.max.y - box.min.y + 1, kEps);
    engine->destroy(&piece);
  }
}

TEST_F(PieceTemplatesTest, TrayPiecesEnterCentredOnTheirSlotInAllFourTurns) {
  const engine::Vec2 slot{2.5f, -3};
  engine::GameObject& tray = engine->world().createObject("tetromino_Spawn_gr");
  for (const PieceRow& row : kPieces) {
    if (!row.inTray) continue;
    for (float scale : {0.4f, 0.5f, 0.6f}) {
      for (int turns = 0; turns < 4; ++turns) {
        SCOPED_TRACE(testing::Message() << row.name << " scale " << scale << " turns " << turns);
        engine::GameObject& piece =
            engine->instantiate(keyOf(row.name), &tray, engine::Vec3{slot.x, slot.y, 0}, float(turns * 90));
        piece.setLocalScale({scale, scale, scale});
        // The unit is half a cell at the piece's scale, because a tray piece's centre lies half a
        // cell or nothing from its origin on each axis. Bl_Tet_T at scale 0.4 without a turn has
        // its centre 0.2 below the slot, so it needs a shift of 0.2 upwards.
        engine::Vec2 shift = game::TrayShift(row.name, piece.rotation(), scale / 2);
        engine::Vec3 at = piece.position();
        // The shift is added in world axes, after TrayShift has accounted for the turn; turning it
        // again with the piece would move the centre off the slot.
        piece.setPosition({at.x + shift.x, at.y + shift.y, at.z});
        engine::Vec2 centre = worldBoxOfMinos(piece).centre();
        EXPECT_NEAR(centre.x, slot.x, kEps);
        EXPECT_NEAR(centre.y, slot.y, kEps);
        engine->destroy(&piece);
      }
    }
  }
}

TEST_F(PieceTemplatesTest, TheBoardCellIsOneMino) {
  engine::GameObject& cell = engine->instantiate("prefab/BL_Tetromino/block_pole");
  EXPECT_EQ(cell.name(), "block_pole(Clone)");
  EXPECT_EQ(cell.childCount(), 0u);
  // Exactly the mino and its renderer, so a further component on the prefab fails here.
  EXPECT_EQ(cell.components().size(), 2u);
  EXPECT_NE(cell.getComponent<game::BrickInvMino>(), nullptr);
  auto* renderer = cell.getComponent<engine::SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_TRUE(renderer->sprite);
}

// The expected shift is the piece's centre turned counterclockwise by the angle, then negated.
// Bl_Tet_T has its centre at 0, -0.5; after 90 degrees that is 0.5, 0, so the shift is -d, 0.
// Angles outside 0 to 360 must give the same result as their equivalent inside it.
TEST(PieceTrayShift, TurnIsReadFromTheWorldRotation) {
  constexpr float d = 0.2f;  // the 8 x 8 board's tray
  struct Case {
    const char* name;
    float degrees;
    engine::Vec2 expected;
  };
  const Case cases[] = {
      {"Bl_Tet_O", 180, {-d, -d}},
      {"Bl_Tet_O", 360, {d, d}},      // a full turn reads as no turn
      {"Bl_Tet_O", -90, {d, -d}},     // the same as 270
      {"Bl_Tet_T", 450, {-d, 0}},     // the same as 90
      {"Bl_Tet_I_2", 270, {0, d}},
      {"Bl_Tet_Z", 90, {d, 0}},
      {"Bl_Tet_J", 45, {0, 0}},       // no quarter turn
      {"Bl_Tet_I_3", 90, {0, 0}},     // centred on its origin already
      {"Bl_Tet_X", 180, {0, 0}},
      {"Bl_Tet_O_3", 270, {0, 0}},
      {"Bl_Tet_J(Clone)", 0, {0, 0}}, // still carrying the clone mark: no row
  };
  for (const Case& c : cases) {
    engine::Vec2 shift = game::TrayShift(c.name, c.degrees, d);
    EXPECT_NEAR(shift.x, c.expected.x, 1e-6) << c.name << " " << c.degrees;
    EXPECT_NEAR(shift.y, c.expected.y, 1e-6) << c.name << " " << c.degrees;
  }
}

}  // namespace
