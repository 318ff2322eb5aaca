// A burst of particles that fly out from the object, fall, shrink and fade.
//
// The burst is emitted when the component starts. Particles live in game time, so they stand
// still while the time scale is 0. Their spread comes from the engine's visual generator, never
// from the game's random source, so scripted draws and replays do not depend on effects.
// While the engine's motion is reduced, a burst stays where it starts and fades in a third of
// its time (it draws the same spread, so the visual generator goes on as it would).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {

class ParticleEmitter : public Component {
 public:
  struct Particle {
    Vec2 position;  // world
    Vec2 velocity;  // world units a second
    float age = 0;
    float lifetime = 1;
    float size = 0.2f;
    float spin = 0;
    float angle = 0;
  };

  // More than any burst needs; a file asking for more is refused, and emit() holds to it.
  static constexpr int kMostParticles = 1000;
  // The share of their lifetime that particles of a still burst live.
  static constexpr float kStillLifetimeShare = 1.0f / 3.0f;

  int count = 12;          // particles in the burst
  float lifetime = 0.6f;   // seconds, each particle +-30%
  float speed = 4;         // world units a second, each particle 40%..100%
  float size = 0.3f;       // world units at birth
  float gravity = 6;       // world units a second squared, downward
  Color startColor;        // the particles' colour at birth
  Sprite sprite;           // empty: a plain square

  void start() override;
  void update() override;
  // Emits `n` more particles from the object's position now.
  void emit(int n);
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  std::vector<Particle> particles_;
  bool still_ = false;  // the burst started while motion was reduced: gravity does not pull it
};

}  // namespace engine
