// Fitting the brick scene to the screen's shape, when the controller is made and again from the
// scene's made layout when the screen takes a new shape. The board, the entry cell and the preview
// keep their places in the world; only the camera and four groups of the scene move.
#include "engine/engine.h"
#include "game/brick/brick_inv_in_game.h"
#include "game/layout/screen_band.h"

namespace game {

namespace {

// Tall and very tall screens: a larger camera (as the 12 x 12 block board's), the controls
// lower, and the top groups lower, smaller and drawn in toward the middle.
struct TallBrickLayout {
  float cameraSize;
  float bottomDrop;      // world units
  float groupsDrop;      // in the groups' parents' units
  float buttonsInward;   // the sound group moves right and the pause group left by this
  float groupsScale;
};
constexpr TallBrickLayout kTall{13.21f, 0.7f, 10, 22, 0.885f};
constexpr TallBrickLayout kVeryTall{14.41f, 1.7f, 20, 36.5f, 0.85f};
constexpr float kWideButtonsOutward = 47;

void moveLocal(const engine::ObjectRef& group, engine::Vec3 by, engine::Vec3& written) {
  if (!group) return;
  const engine::Vec3 p = group->localPosition();
  written = {p.x + by.x, p.y + by.y, p.z};
  group->setLocalPosition(written);
}

void scaleLocal(const engine::ObjectRef& group, float scale, engine::Vec3& written) {
  if (!group) return;
  written = {scale, scale, group->localScale().z};
  group->setLocalScale(written);
}

}  // namespace

void BrickInvInGame::ChangeResolution() {
  const engine::Vec2 screen = engine().screenSize();
  screenWidth = screen.x;
  screenHeight = screen.y;
  aspectRatio = screenWidth / screenHeight;

  const ScreenBand band = ScreenBandOf(aspectRatio);
  if (band == ScreenBand::Standard) return;  // the scene is made for this shape
  if (band == ScreenBand::Wide) {
    moveLocal(b_sound_gr, {-kWideButtonsOutward, 0, 0}, tempPos_b_sound_gr);
    moveLocal(b_pause_gr, {kWideButtonsOutward, 0, 0}, tempPos_b_pause_gr);
    return;
  }
  const TallBrickLayout& tall = band == ScreenBand::VeryTall ? kVeryTall : kTall;
  if (mainCamera) mainCamera->orthographicSize = tall.cameraSize;
  if (bottom_gr) {
    const engine::Vec3 p = bottom_gr->position();
    tempPos_bottom_gr = {p.x, p.y - tall.bottomDrop, p.z};
    bottom_gr->setPosition(tempPos_bottom_gr);
  }
  moveLocal(scoreUI_gr, {0, -tall.groupsDrop, 0}, tempPos_scoreUI_gr);
  scaleLocal(scoreUI_gr, tall.groupsScale, tempScale_scoreUI_gr);
  moveLocal(b_sound_gr, {tall.buttonsInward, -tall.groupsDrop, 0}, tempPos_b_sound_gr);
  scaleLocal(b_sound_gr, tall.groupsScale, tempScale_b_sound_gr);
  moveLocal(b_pause_gr, {-tall.buttonsInward, -tall.groupsDrop, 0}, tempPos_b_pause_gr);
  scaleLocal(b_pause_gr, tall.groupsScale, tempScale_b_pause_gr);
}

void BrickInvInGame::onScreenSizeChanged(engine::Vec2) {
  madeLayout_.restore();
  ChangeResolution();
}

}  // namespace game
