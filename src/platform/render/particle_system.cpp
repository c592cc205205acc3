/*
 * Simulates short-lived dots and draws them as one mesh. Awake reserves storage and calls Restart,
 * which seeds the generator, empties the system and may start it. Update passes game time to Step,
 * which moves and expires particles, then turns the rate into a whole count for Emit.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/time.h"

namespace rb {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kDotSegments = 8;

constexpr float kReserveSlackSeconds = 0.1f;

// Unlike std::hash, whose values are left to the library, this gives a name the same seed
// everywhere.
std::uint32_t HashName(const std::string& name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}
}  // namespace

void ParticleSystem::Awake() {
  // Room for what the rate keeps alive (and a few frames more), so emitting in play allocates nothing.
  const double steady = std::ceil(std::max(_rate, 0.0f) * (std::max(_lifetime, 0.0f) + kReserveSlackSeconds));
  // With rate 10 and lifetime 1: ceil(10 * 1.1) = 11, plus 8 makes 19 slots.
  _particles.reserve(static_cast<std::size_t>(std::min<double>(kMaxParticles, steady + 8)));
  Restart();
}

void ParticleSystem::Restart() {
  _random.Seed(_seed != 0 ? static_cast<std::uint32_t>(_seed) : HashName(gameObject().name));
  Clear();
  Stop();
  if (_playOnAwake) Play();
}

void ParticleSystem::Play() {
  // Resuming a playing system keeps its elapsed time and carry; one paused while stopped falls
  // through to a fresh start.
  if (_paused) {
    _paused = false;
    if (_playing) return;
  }
  _playing = true;
  _elapsed = 0;
  _emitCarry = 0;
}

void ParticleSystem::Pause() { _paused = true; }

void ParticleSystem::Stop() {
  _playing = false;
  _paused = false;
}

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int n) {
  Vec2 origin = transform().position().xy();
  // Adding 90 makes an unrotated object emit along +y.
  float up = transform().rotationZ() + 90;
  for (int i = 0; i < n && static_cast<int>(_particles.size()) < kMaxParticles; ++i) {
    float angle = (up + _random.Range(-_spread / 2, _spread / 2)) * kPi / 180;
    _particles.push_back({origin, Vec2{std::cos(angle), std::sin(angle)} * _speed, 0});
  }
}

void ParticleSystem::Update() {
  if (_paused) return;
  Step(static_cast<float>(time().deltaTime));
}

void ParticleSystem::Step(float dt) {
  if (dt <= 0) return;
  for (Particle& p : _particles) {
    p.velocity.y -= _gravity * dt;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  std::erase_if(_particles, [&](const Particle& p) { return p.age >= _lifetime; });
  if (!_playing) return;
  float emitTime = dt;
  if (!_loop && _duration > 0 && _elapsed + dt >= _duration) {
    // Only the part of the step inside the duration emits: duration 1, elapsed 0.95 and dt 0.1
    // leave 0.05.
    emitTime = std::max(0.0f, _duration - _elapsed);
    _playing = false;
  }
  _elapsed += dt;
  if (_loop && _duration > 0) _elapsed = std::fmod(_elapsed, _duration);
  // At rate 10 and dt 0.016 each step owes 0.16, so the seventh reaches 1.12, emits one and
  // carries 0.12.
  _emitCarry += std::max(_rate, 0.0f) * emitTime;
  int count = static_cast<int>(_emitCarry);
  _emitCarry -= static_cast<float>(count);
  Emit(count);
}

void ParticleSystem::Draw(RenderContext& ctx) {
  if (_particles.empty() || _size <= 0) return;
  _mesh.Clear();
  float r = _size / 2;
  for (const Particle& p : _particles) {
    float t = _lifetime > 0 ? std::clamp(p.age / _lifetime, 0.0f, 1.0f) : 1;
    Color c = Color::Lerp(_startColor, _endColor, t);
    int centre = static_cast<int>(_mesh.vertices.size());
    _mesh.vertices.push_back({p.position, c, {}});
    for (int k = 0; k < kDotSegments; ++k) {
      float a = 2 * kPi * static_cast<float>(k) / kDotSegments;
      _mesh.vertices.push_back({p.position + Vec2{std::cos(a), std::sin(a)} * r, c, {}});
      // The modulo closes the fan: the last triangle (k = 7) joins rim vertex 8 back to rim vertex
      // 1.
      _mesh.indices.insert(_mesh.indices.end(), {centre, centre + 1 + k, centre + 1 + (k + 1) % kDotSegments});
    }
  }
  ctx.DrawMesh(_mesh, Affine2{}, Color::White());
}

}  // namespace rb
