/*
 * Passes a component's start request and its timed sequences on to its world.
 */
#include "engine/core/component.h"

#include "engine/core/world.h"

namespace engine {

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // A component that has already started asks for no second start.
  if (enabled_ && !started_) world().requestStart(*this);
}

void Component::startSequence(Task task) { world().scheduler().start(*this, std::move(task)); }

void Component::stopAllSequences() { world().scheduler().cancelOwnedBy(this); }

}  // namespace engine
