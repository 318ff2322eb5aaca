/*
 * Shifts one object's y in the chosen space and records the result; FitMenuToScreen calls it once
 * per table row.
 */
#include "game/layout/menu_fit.h"

#include "engine/core/game_object.h"

namespace game {

void MoveVertically(const engine::ObjectRef& object, float dy, MoveKind kind, engine::Vec3& written) {
  engine::GameObject* moved = object.get();
  // A missing object leaves its record untouched.
  if (!moved) return;
  const engine::Vec3 from = kind == MoveKind::Local ? moved->localPosition() : moved->position();
  written = {from.x, from.y + dy, from.z};
  // WorldToLocal takes the else branch: world y 3 with dy 1 becomes local y 4.
  if (kind == MoveKind::World) moved->setPosition(written);
  else moved->setLocalPosition(written);
}

}  // namespace game
