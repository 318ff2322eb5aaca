/*
 * Keeps a list of live particles: start() reads the motion setting and emits the first burst,
 * emit() appends particles with a random spread, and update() ages, moves and removes them.
 * start() sets the still flag that the other two read, so a later emit() follows the setting as it
 * was then.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

void ParticleEmitter::start() {
  still_ = engine().motionReduced();
  emit(count);
}

void ParticleEmitter::emit(int n) {
  // Clamps to the room left: with 990 alive, a request for 12 adds 10. At the limit n is 0 and the
  // loop adds nothing.
  n = std::min(n, kMostParticles - static_cast<int>(particles_.size()));
  VisualRandom& random = engine().visualRandom();
  Vec2 origin = gameObject().position().xy();
  for (int i = 0; i < n; ++i) {
    float angle = random.uniform(0.0f, 360.0f);
    SinCos direction = sinCosDegrees(angle);
    float launch = speed * random.uniform(0.4f, 1.0f);
    Particle p;
    p.position = origin;
    p.velocity = {direction.cos * launch, direction.sin * launch};
    p.lifetime = lifetime * random.uniform(0.7f, 1.3f);
    p.size = size * random.uniform(0.7f, 1.2f);
    p.spin = random.uniform(-360.0f, 360.0f);
    p.angle = random.uniform(0.0f, 90.0f);
    if (still_) {
      p.velocity = {};
      p.spin = 0;
      p.lifetime *= kStillLifetimeShare;
    }
    particles_.push_back(p);
  }
}

void ParticleEmitter::update() {
  auto dt = static_cast<float>(engine().time().deltaTime);
  if (dt == 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before the position, so this frame's move already includes this frame's
    // pull.
    if (!still_) p.velocity.y -= gravity * dt;
    p.position = p.position + p.velocity * dt;
    p.angle += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace engine
