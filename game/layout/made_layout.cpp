/*
 * Keeps a snapshot of a camera's size and some objects' local placement and writes it back on
 * demand, so that a pass which adds offsets can start from the same place each time.
 */
#include "game/layout/made_layout.h"

#include "engine/core/game_object.h"

namespace game {

void MadeLayout::record(const engine::Ref<engine::Camera>& camera, std::initializer_list<engine::ObjectRef> objects) {
  record(camera, std::vector<engine::ObjectRef>(objects));
}

void MadeLayout::record(const engine::Ref<engine::Camera>& camera, const std::vector<engine::ObjectRef>& objects) {
  camera_ = camera;
  // Without a camera the old size stays, but restore() then has no camera to give it to.
  if (const engine::Camera* shown = camera_.get()) cameraSize_ = shown->orthographicSize;
  // A second record() replaces the first snapshot.
  placed_.clear();
  for (const engine::ObjectRef& object : objects)
    if (const engine::GameObject* moved = object.get())
      placed_.push_back({object, moved->localPosition(), moved->localScale()});
}

void MadeLayout::restore() const {
  if (engine::Camera* shown = camera_.get()) shown->orthographicSize = cameraSize_;
  for (const Placed& placed : placed_) {
    engine::GameObject* moved = placed.object.get();
    if (!moved) continue;
    moved->setLocalPosition(placed.localPosition);
    moved->setLocalScale(placed.localScale);
  }
}

}  // namespace game
