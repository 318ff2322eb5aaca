// What a layout pass changes in a scene, as the scene was made: the camera's size and the
// moved objects' local positions and scales. Recorded before the pass first runs, it lets the
// pass run again from the scene's own layout when the screen takes a new shape, so that a
// scene turned from one shape to another and back is laid out as a fresh load at that shape.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "engine/render/camera.h"

namespace game {

class MadeLayout {
 public:
  // Remembers the camera's size and each object's local position and scale (absent ones are
  // skipped, here and when restoring).
  void record(const engine::Ref<engine::Camera>& camera, std::initializer_list<engine::ObjectRef> objects);
  void record(const engine::Ref<engine::Camera>& camera, const std::vector<engine::ObjectRef>& objects);
  // Puts back what record() saw.
  void restore() const;

 private:
  struct Placed {
    engine::ObjectRef object;
    engine::Vec3 localPosition, localScale;
  };
  engine::Ref<engine::Camera> camera_;
  float cameraSize_ = 0;
  std::vector<Placed> placed_;
};

}  // namespace game
