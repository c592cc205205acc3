#pragma once

#include <cstdint>
#include <vector>

#include "core/color.h"
#include "core/random.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Simple world-space particles: emitted at the object's position along its up
// direction within `_spread` degrees, at `_speed` world units per second, for
// `_lifetime` seconds, pulled down by `_gravity` (world units per s²), drawn as
// dots of `_size` units whose colour runs from `_startColor` to `_endColor`.
// Emission runs for `_duration` seconds (again and again when `_loop`).
// Stepped with game time in Update; draws from its own generator seeded by
// `_seed` (0: from the object's name), so runs repeat exactly.
class ParticleSystem : public Renderer {
 public:
  static constexpr int kMaxParticles = 2000;

  static void Describe(TypeBuilder<ParticleSystem>& t) {
    t.Field("_rate", &ParticleSystem::_rate)
        .Field("_lifetime", &ParticleSystem::_lifetime)
        .Field("_speed", &ParticleSystem::_speed)
        .Field("_spread", &ParticleSystem::_spread)
        .Field("_size", &ParticleSystem::_size)
        .Field("_startColor", &ParticleSystem::_startColor)
        .Field("_endColor", &ParticleSystem::_endColor)
        .Field("_gravity", &ParticleSystem::_gravity)
        .Field("_playOnAwake", &ParticleSystem::_playOnAwake)
        .Field("_loop", &ParticleSystem::_loop)
        .Field("_duration", &ParticleSystem::_duration)
        .Field("_seed", &ParticleSystem::_seed)
        .Field("_sortingOrder", &ParticleSystem::_sortingOrder);
  }

  // Starts (or resumes after Pause) emitting from the beginning of the duration.
  void Play();
  // Freezes emission and the particles where they are.
  void Pause();
  // Stops emitting; live particles finish their lives.
  void Stop();
  // Removes every live particle.
  void Clear();
  // Emits n particles now, playing or not.
  void Emit(int n);
  // As when it woke: its series from the start, no particles, emitting if it plays on
  // awake (an object kept for reuse comes back as a new one would).
  void Restart();
  bool isPlaying() const { return _playing && !_paused; }
  bool isPaused() const { return _paused; }
  int particleCount() const { return static_cast<int>(_particles.size()); }

  void Draw(RenderContext& ctx) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
  };
  void Step(float dt);

  float _rate = 10;
  float _lifetime = 1;
  float _speed = 2;
  float _spread = 30;
  float _size = 0.1f;
  Color _startColor = Color::White();
  Color _endColor = Color::White().WithAlpha(0);
  float _gravity = 0;
  bool _playOnAwake = true;
  bool _loop = true;
  float _duration = 1;
  int _seed = 0;

  Random _random{1};
  std::vector<Particle> _particles;
  bool _playing = false;
  bool _paused = false;
  float _elapsed = 0;     // seconds into the current duration
  float _emitCarry = 0;   // fraction of a particle owed by the rate
  Mesh _mesh;
};

}  // namespace rb
