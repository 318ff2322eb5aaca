// The statistics screen fits itself to the screen's shape when it is made (and again when the
// screen takes a new shape), as the game over screen does: on tall and very tall phones the camera
// shows more height, the heading (title and way back) and the mode's name move up, the figures and
// the chart down, so that the four stand evenly apart. Other shapes keep the screen as made.
#pragma once

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "game/layout/made_layout.h"

namespace game {

class ResolutionControllerInStatistics : public engine::Component {
 public:
  engine::Ref<engine::Camera> mainCamera;  // the screen's camera (set in the scene)
  float screenWidth = 0;                   // pixels, as the fit last measured
  float screenHeight = 0;
  float aspectRatio = 0;                   // width / height

  // What moves (set in the scene), each with the place it was last moved to.
  engine::ObjectRef heading;
  engine::ObjectRef modeSwitch;
  engine::ObjectRef figures;
  engine::ObjectRef chart;
  engine::Vec3 tempPos_heading, tempPos_modeSwitch, tempPos_figures, tempPos_chart;

  // Fits the statistics screen to the phone's shape.
  void awake() override;
  // Fits it again, from the screen as made, to the screen's new shape.
  void onScreenSizeChanged(engine::Vec2 size) override;

 private:
  MadeLayout madeLayout_;
};

}  // namespace game
