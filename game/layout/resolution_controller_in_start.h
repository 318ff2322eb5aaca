// The main menu fits itself to the screen's shape when it is made, and again when the screen takes
// a new shape. On tall and very tall phones the camera shows more height; the title and the mode
// buttons move up (the top row most, so the rows spread apart), the difficulty and daily buttons
// and the privacy row move down. Other shapes keep the menu as made.
#pragma once

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "game/layout/made_layout.h"

namespace game {

class ResolutionControllerInStart : public engine::Component {
 public:
  engine::Ref<engine::Camera> mainCamera;  // the menu's camera (set in the scene)
  float screenWidth = 0;                   // pixels, as the fit last measured
  float screenHeight = 0;
  float aspectRatio = 0;                   // width / height

  // What moves (set in the scene), each with the place it was last moved to.
  engine::ObjectRef title;  // the game's title, moved in its parent's units
  engine::ObjectRef b_brick, b_brick_match3;
  engine::ObjectRef b_block_8_8, b_block_8_8_match3;
  engine::ObjectRef b_block_10_10, b_block_10_10_match3;
  engine::ObjectRef b_block_12_12, b_block_12_12_match3;
  engine::ObjectRef b_mode;    // the difficulty button
  engine::ObjectRef b_daily;   // the daily game's button, in the difficulty button's row
  engine::ObjectRef b_policy;  // the bottom row: the privacy button and the "Symbols" switch
  engine::Vec3 tempPos_title;
  engine::Vec3 tempPos_b_brick, tempPos_b_brick_match3;
  engine::Vec3 tempPos_b_block_8_8, tempPos_b_block_8_8_match3;
  engine::Vec3 tempPos_b_block_10_10, tempPos_b_block_10_10_match3;
  engine::Vec3 tempPos_b_block_12_12, tempPos_b_block_12_12_match3;
  engine::Vec3 tempPos_b_mode;
  engine::Vec3 tempPos_b_daily;
  engine::Vec3 tempPos_b_policy;

  // Fits the menu to the screen.
  void awake() override;
  // Fits it again, from the layout as made, to the screen's new shape.
  void onScreenSizeChanged(engine::Vec2 size) override;

 private:
  void ChangeResolution();
  MadeLayout madeLayout_;
};

}  // namespace game
