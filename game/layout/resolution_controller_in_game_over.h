// The game over screen fits itself to the screen's shape when it is made, and again when the screen
// takes a new shape. On tall and very tall phones the camera shows more height; the title moves up,
// the two rows of buttons move down (the lower row further, so they part), and the new-best trophy
// moves up toward the score. Other shapes keep the screen as made.
#pragma once

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "game/layout/made_layout.h"

namespace game {

class ResolutionControllerInGameOver : public engine::Component {
 public:
  engine::Ref<engine::Camera> mainCamera;  // the screen's camera (set in the scene)
  float screenWidth = 0;                   // pixels, as the fit last measured
  float screenHeight = 0;
  float aspectRatio = 0;                   // width / height

  // What moves (set in the scene), each with the place it was last moved to.
  engine::ObjectRef titleGameOver;           // moved in its parent's units
  engine::ObjectRef b_retryBrick, b_retryBlock;  // both, whichever the screen shows
  engine::ObjectRef b_rate;
  engine::ObjectRef b_mainMenu;
  engine::ObjectRef b_share;
  engine::ObjectRef kubokNewBest;  // the trophy, moved in its parent's units
  engine::Vec3 tempPos_titleGameOver;
  engine::Vec3 tempPos_b_retryBrick, tempPos_b_retryBlock;
  engine::Vec3 tempPos_b_rate;
  engine::Vec3 tempPos_b_mainMenu;
  engine::Vec3 tempPos_b_share;
  engine::Vec3 tempPos_kubokNewBest;

  // Fits the game over screen to the phone's shape.
  void awake() override;
  // Fits it again, from the layout as made, to the screen's new shape.
  void onScreenSizeChanged(engine::Vec2 size) override;

 private:
  void ChangeResolution();
  MadeLayout madeLayout_;
};

}  // namespace game
