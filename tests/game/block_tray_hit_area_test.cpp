// A tray piece is taken by a press anywhere in its slot: every piece, at every quarter turn, on
// every board, has a hit area that covers its whole slot and its own minos, and the areas of
// neighbouring slots share no point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/hit_area.h"
#include "game/block/tray_hit_area.h"
#include "game/pieces/tray_shift.h"
#include "support/block_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using testing_support::BlockGame;

const char* const kAllPieces[] = {
    "Bl_Tet_I_1", "Bl_Tet_I_2", "Bl_Tet_I_3", "Bl_Tet_I_4", "Bl_Tet_I_5",   "Bl_Tet_J",
    "Bl_Tet_J_big", "Bl_Tet_J_small", "Bl_Tet_L", "Bl_Tet_L_3", "Bl_Tet_L_3_big", "Bl_Tet_L_big",
    "Bl_Tet_O", "Bl_Tet_O_3", "Bl_Tet_O_J", "Bl_Tet_O_L", "Bl_Tet_S", "Bl_Tet_S_big",
    "Bl_Tet_T", "Bl_Tet_T_big", "Bl_Tet_U", "Bl_Tet_X", "Bl_Tet_Z", "Bl_Tet_Z_big"};

struct Box {
  Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
  void add(Vec2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
};

Box areaBox(const GameObject& piece) {
  const auto& area = *piece.getComponent<engine::HitArea>();
  Box box;
  for (Vec2 corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}})
    box.add(piece.transformPoint({area.offset.x + corner.x * area.size.x, area.offset.y + corner.y * area.size.y}));
  return box;
}

std::vector<Vec2> slotsOf(const game::BlockInGame& game) {
  return {game.SpawnTetrominoPosition_01, game.SpawnTetrominoPosition_02, game.SpawnTetrominoPosition_03};
}

// Presses across each slot (a grid of points up to a hair inside its edges) and on each mino
// take that slot's piece; the areas of neighbouring slots are apart.
void expectSlotsCovered(BlockGame& play, const std::vector<GameObject*>& pieces) {
  const std::vector<Vec2> slots = slotsOf(*play.game);
  const float half = (slots[1].x - slots[0].x) / 2 - game::kTraySlotGap / 2 - 1e-3f;
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("slot " + std::to_string(i));
    for (int a = 0; a <= 8; ++a)
      for (int b = 0; b <= 8; ++b) {
        const Vec2 at{slots[i].x - half + 2 * half * float(a) / 8, slots[i].y - half + 2 * half * float(b) / 8};
        engine::HitArea* picked = engine::pickHitArea(play.engine->world(), at);
        ASSERT_NE(picked, nullptr) << at.x << ", " << at.y;
        EXPECT_EQ(&picked->gameObject(), pieces[i]) << at.x << ", " << at.y;
      }
    for (GameObject* mino : pieces[i]->children()) {
      engine::HitArea* picked = engine::pickHitArea(play.engine->world(), mino->position().xy());
      ASSERT_NE(picked, nullptr);
      EXPECT_EQ(&picked->gameObject(), pieces[i]);
    }
    if (i > 0) {
      EXPECT_LT(areaBox(*pieces[i - 1]).max.x, areaBox(*pieces[i]).min.x);
    }
  }
}

struct Board {
  const char* scene;
  int size;
};
constexpr Board kBoards[] = {{"Block_8_8", 8}, {"Block_10_10", 10}, {"Block_12_12", 12}};

TEST(BlockTrayHitArea, EveryPieceAtEveryTurnCoversItsSlotOnEveryBoard) {
  for (const Board& board : kBoards) {
    SCOPED_TRACE(board.scene);
    BlockGame play;
    play.prepare(board.scene);
    play.load(board.scene);
    game::BlockInGame& game = *play.game;
    for (int i = 0; i < 3; ++i) play.engine->destroy(&play.piece(i));
    play.frames(1);
    const std::vector<Vec2> slots = slotsOf(game);
    const float side = slots[1].x - slots[0].x - game::kTraySlotGap;
    for (const char* name : kAllPieces)
      for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(std::string(name) + " turned " + std::to_string(turn));
        // Placed as the deal places it: turned, centred on the slot, at tray scale.
        std::vector<GameObject*> pieces;
        for (Vec2 slot : slots) {
          GameObject& piece = play.engine->instantiate(std::string("prefab/BL_Tetromino/") + name,
                                                       game.tetromino_Spawn_gr.get(),
                                                       engine::Vec3{slot.x, slot.y, 0}, float(turn * 90));
          piece.setName(name);
          const Vec2 shift = game::TrayShift(name, piece.rotation(), game.reposition_delta);
          piece.setPosition({slot.x + shift.x, slot.y + shift.y, 0});
          piece.setLocalScale(game.SpawnTetrominoScale);
          game::CoverTraySlot(piece, slot, side);
          piece.getComponent<engine::HitArea>()->setEnabled(true);
          pieces.push_back(&piece);
        }
        expectSlotsCovered(play, pieces);
        for (GameObject* piece : pieces) play.engine->destroy(piece);
        play.frames(1);
      }
  }
}

TEST(BlockTrayHitArea, TheDealGivesEachPieceItsSlot) {
  for (const Board& board : kBoards) {
    SCOPED_TRACE(board.scene);
    BlockGame play;
    play.prepare(board.scene);
    play.queueDeal({1, 2, 3}, {"Bl_Tet_I_1", "Bl_Tet_I_5", "Bl_Tet_O_3"}, {1, 2, 3});
    play.load(board.scene);
    expectSlotsCovered(play, {&play.piece(0), &play.piece(1), &play.piece(2)});
    // A one-cell piece, once 24 px square at 540 x 960, is now taken over its whole slot.
    const Box one = areaBox(play.piece(0));
    const float pixelsPerUnit = 960.0f / (2 * play.engine->mainCamera()->orthographicSize);
    EXPECT_GT((one.max.x - one.min.x) * pixelsPerUnit, 150.0f);
  }
}

}  // namespace
