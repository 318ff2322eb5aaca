// Fitting a block scene to the screen's shape, by four bands of width / height: when the
// controller is made, and again from the scene's made layout when the screen takes a new shape.
#include "engine/engine.h"
#include "game/block/block_in_game.h"
#include "game/block/block_tetromino.h"
#include "game/layout/screen_band.h"
#include "game/modes/run_state.h"
#include "game/pieces/tray_shift.h"

namespace game {

namespace {

// Tall and very tall screens: a larger camera, and the tray and bottom group moved down.
struct TallLayout {
  float cameraSize;
  // An absolute y shared by all three slots, unlike bottomDrop, which is subtracted from wherever
  // the group stands.
  float slotY;
  float bottomDrop;
};
struct BoardLayouts {
  // Two x coordinates packed in one vector, not a point: .x is slot 1 and .y is slot 3. slot2X is
  // their midpoint, for 8 x 8 (0.9 + 6.1) / 2 = 3.5.
  engine::Vec2 slotX;  // x of slots 1 and 3 (slot 2 is between)
  float slot2X;
  TallLayout tall, veryTall;
};
// From tall to very tall, slotY falls by exactly what bottomDrop grows: 0.63 for 8 x 8, 0.8 for 10
// x 10, 0.95 for 12 x 12. Change the two together, or the slots drift away from the bottom group.
constexpr BoardLayouts kLayout_8_8{{0.9f, 6.1f}, 3.5f, {8.8f, -3.42f, 0.44f}, {9.59f, -4.05f, 1.07f}};
constexpr BoardLayouts kLayout_10_10{{1.25f, 7.75f}, 4.5f, {11, -4.15f, 0.55f}, {12, -4.95f, 1.35f}};
constexpr BoardLayouts kLayout_12_12{{1.6f, 9.4f}, 5.5f, {13.21f, -4.89f, 0.67f}, {14.41f, -5.84f, 1.62f}};

// The score and top button groups on tall screens, in their parents' units.
struct GroupMove {
  float scoreDrop, scoreScale, buttonsRight, buttonsDrop, buttonsScale;
};
constexpr GroupMove kTallGroups{10, 0.885f, 22, 10, 0.885f};
constexpr GroupMove kVeryTallGroups{20, 0.85f, 36.5f, 20, 0.85f};
constexpr float kWideButtonsLeft = 47;

}  // namespace

void BlockInGame::ChangeResolution() {
  engine::Vec2 screen = engine().screenSize();
  screenWidth = screen.x;
  screenHeight = screen.y;
  aspectRatio = screenWidth / screenHeight;

  const ScreenBand band = ScreenBandOf(aspectRatio);
  if (band == ScreenBand::Wide) {
    if (top_button_gr) {
      engine::Vec3 p = top_button_gr->localPosition();
      tempPos_top_button_gr = {p.x - kWideButtonsLeft, p.y, p.z};
      top_button_gr->setLocalPosition(tempPos_top_button_gr);
    }
    return;
  }
  if (band == ScreenBand::Standard) return;  // the scenes are made for this shape

  const bool veryTall = band == ScreenBand::VeryTall;
  const RunState& run = runState(engine());
  const BoardLayouts* board = run.Global_Block_8_8_Game_Bool     ? &kLayout_8_8
                              : run.Global_Block_10_10_Game_Bool ? &kLayout_10_10
                              : run.Global_Block_12_12_Game_Bool ? &kLayout_12_12
                                                                 : nullptr;
  if (board) {
    const TallLayout& tall = veryTall ? board->veryTall : board->tall;
    if (mainCamera) mainCamera->orthographicSize = tall.cameraSize;
    SpawnTetrominoPosition_01 = {board->slotX.x, tall.slotY};
    SpawnTetrominoPosition_02 = {board->slot2X, tall.slotY};
    SpawnTetrominoPosition_03 = {board->slotX.y, tall.slotY};
    if (bottom_gr) {
      engine::Vec3 p = bottom_gr->position();
      tempPos_bottom_gr = {p.x, p.y - tall.bottomDrop, p.z};
      bottom_gr->setPosition(tempPos_bottom_gr);
    }
  }
  const GroupMove& groups = veryTall ? kVeryTallGroups : kTallGroups;
  if (scoreUI_gr) {
    engine::Vec3 p = scoreUI_gr->localPosition(), s = scoreUI_gr->localScale();
    tempPos_scoreUI_gr = {p.x, p.y - groups.scoreDrop, p.z};
    tempScale_scoreUI_gr = {groups.scoreScale, groups.scoreScale, s.z};
    scoreUI_gr->setLocalPosition(tempPos_scoreUI_gr);
    scoreUI_gr->setLocalScale(tempScale_scoreUI_gr);
  }
  if (top_button_gr) {
    engine::Vec3 p = top_button_gr->localPosition(), s = top_button_gr->localScale();
    tempPos_top_button_gr = {p.x + groups.buttonsRight, p.y - groups.buttonsDrop, p.z};
    tempScale_top_button_gr = {groups.buttonsScale, groups.buttonsScale, s.z};
    top_button_gr->setLocalPosition(tempPos_top_button_gr);
    top_button_gr->setLocalScale(tempScale_top_button_gr);
  }
}

void BlockInGame::RecordMadeLayout() {
  madeLayout_.record(mainCamera, {scoreUI_gr, top_button_gr, bottom_gr});
  madeTraySlots_[0] = SpawnTetrominoPosition_01;
  madeTraySlots_[1] = SpawnTetrominoPosition_02;
  madeTraySlots_[2] = SpawnTetrominoPosition_03;
}

void BlockInGame::onScreenSizeChanged(engine::Vec2) {
  madeLayout_.restore();
  SpawnTetrominoPosition_01 = madeTraySlots_[0];
  SpawnTetrominoPosition_02 = madeTraySlots_[1];
  SpawnTetrominoPosition_03 = madeTraySlots_[2];
  ChangeResolution();
  // The set-up gives the board's own slots wherever the pass leaves them; before the set-up
  // has run, it will.
  if (started()) AssignBoardTraySlots();
  FollowTraySlots();
}

void BlockInGame::FollowTraySlots() {
  for (const TraySlot& slot : TraySlots()) {
    engine::GameObject* piece = slot.piece.get();
    auto* drag = piece ? piece->getComponent<BlockTetromino>() : nullptr;
    if (!drag) continue;
    // A piece not started yet takes its place in the tray from where it stands when it starts.
    const bool waiting = !drag->started() || piece->position() == drag->spawnPosition;
    const engine::Vec2 shift = TrayShift(piece->name(), piece->rotation(), reposition_delta);
    const engine::Vec3 place{slot.position.x + shift.x, slot.position.y + shift.y, piece->position().z};
    if (waiting) piece->setPosition(place);
    if (drag->started()) drag->spawnPosition = {place.x, place.y, drag->spawnPosition.z};
  }
}

}  // namespace game
