#include "game/settings/b_reduced_motion.h"

#include "game/settings/reduced_motion.h"

namespace game {

void B_Reduced_Motion::awake() { show(ReducedMotion(engine())); }

void B_Reduced_Motion::onPointerDown(const engine::PointerEvent&) {
  const bool on = !ReducedMotion(engine());
  SetReducedMotion(engine(), on);
  show(on);
}

void B_Reduced_Motion::show(bool on) {
  if (reducedMotionOn) reducedMotionOn->setActive(on);
  if (reducedMotionOff) reducedMotionOff->setActive(!on);
}

}  // namespace game
