/*
 * Asks for the system's motion preference only when the player's setting is off.
 */
#include "game/access/motion.h"

#include "game/settings/reduced_motion.h"

namespace game {

bool MotionReduced(engine::Engine& engine) {
  return ReducedMotion(engine) || engine.system().prefersReducedMotion();
}

}  // namespace game
