// Effect objects that remove themselves: a particle burst where a cell clears, the
// congratulation signs and their particles. Each destroys its whole object a fixed time of
// game time after it starts, so the countdown stands still while the game is paused.
#pragma once

#include "engine/core/component.h"

namespace game {

class TimedSelfDestroy : public engine::Component {
 public:
  void start() override;

 protected:
  explicit TimedSelfDestroy(double delaySeconds) : delay_(delaySeconds) {}

 private:
  double delay_;
};

// The particle burst of a cleared cell: 0.8 seconds.
class ParticleDestroy : public TimedSelfDestroy {
 public:
  static constexpr double kDelay = 0.8;
  ParticleDestroy() : TimedSelfDestroy(kDelay) {}
};

// The congratulation signs and their particles: 0.91 seconds.
class SelfDestroy_2 : public TimedSelfDestroy {
 public:
  static constexpr double kDelay = 0.91;
  SelfDestroy_2() : TimedSelfDestroy(kDelay) {}
};

}  // namespace game
