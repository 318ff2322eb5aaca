/*
 * Starts a sequence that waits for the delay and then has the object's world destroy the whole
 * object.
 */
#include "game/hud/timed_self_destroy.h"

#include "engine/core/world.h"

namespace game {

namespace {
engine::Task destroyAfter(engine::GameObject& object, double seconds) {
  co_await engine::WaitSeconds{seconds};
  object.world().destroy(&object);
}
}  // namespace

void TimedSelfDestroy::start() { startSequence(destroyAfter(gameObject(), delay_)); }

}  // namespace game
