/*
 * Reduces the running game to named 32-bit hashes: the motion of active rigid bodies, a few
 * counters and the shared random generator. Each part starts from a fresh FNV-1a state, so a
 * difference between two runs can be traced to a part by its name. Floats are hashed by their
 * exact bits, so the smallest drift in a body changes its hash.
 */
#include "app/state_hash.h"

#include <cstring>

#include "ball/player.h"
#include "core/random.h"
#include "flow/game_data.h"
#include "flow/game_play_manager.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "progress/ball_data.h"

namespace rb {

namespace {

struct Fnv {
  std::uint32_t h = 2166136261u;
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 16777619u;
  }
  void Float(float f) {
    if (f == 0.0f) f = 0.0f;  // -0 and +0 are the same state
    std::uint32_t bits;  // memcpy, not bit_cast: the browser build's library lacks it
    std::memcpy(&bits, &f, sizeof bits);
    Bytes(&bits, sizeof bits);
  }
  void Int(long long v) { Bytes(&v, sizeof v); }
};

// Sibling order is the scene's, not an internal list's, so the suffix is stable.
std::string BodyPath(const GameObject& object) {
  std::string path;
  // Climbs from the object to its root, putting each name in front. Only earlier siblings of the
  // same name count, so the first Box under Map stays "Map/Box" and the second becomes
  // "Map/Box~1". A root gets no suffix.
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    std::string part = t->gameObject().name;
    if (const Transform* parent = t->parent()) {
      int same = 0;
      for (const Transform* sibling : parent->children()) {
        if (sibling == t) break;
        if (sibling->gameObject().name == part) ++same;
      }
      if (same > 0) part += "~" + std::to_string(same);
    }
    path = path.empty() ? part : part + "/" + path;
  }
  return path;
}

}  // namespace

StateHashes HashSimulationState(Scene& scene) {
  StateHashes out;
  for (Rigidbody2D* body : scene.FindAll<Rigidbody2D>()) {
    const GameObject& object = body->gameObject();
    // A body that is switched off has no key at all, so its going away shows as a change too.
    if (!object.activeInHierarchy()) continue;
    Fnv f;
    Vec2 p = body->position();
    Vec2 v = body->velocity();
    f.Float(p.x);
    f.Float(p.y);
    f.Float(body->rotation());
    f.Float(v.x);
    f.Float(v.y);
    f.Float(body->angularVelocity());
    std::string key = "body:" + BodyPath(object);
    // Two roots of one name: fold them together rather than let one hide the other.
    auto [it, fresh] = out.emplace(key, f.h);
    // The multiplier is there because a plain XOR would always cancel two bodies with equal hashes
    // to 0.
    if (!fresh) it->second ^= f.h * 2654435761u;
  }
  GameData& data = GameData::Instance();
  auto counter = [&](const char* name, long long value) {
    Fnv f;
    f.Int(value);
    out[std::string("counter:") + name] = f.h;
  };
  counter("star", data.StarOnMap().Value());
  counter("coinInMap", data.CoinInMap().Value());
  counter("checkpoint", data.idCheckPoint);
  // Without a ball, its Player or its ballData there is no "counter:health" key, which differs
  // from a health of 0.
  if (auto* manager = scene.FindFirst<GamePlayManager>())
    if (GameObject* ball = manager->ball())
      if (auto* player = ball->GetComponent<Player>(); player && player->ballData)
        counter("health", player->ballData->health);
  Fnv r;
  r.Int(static_cast<long long>(Random::Shared().StateHash()));
  out["random"] = r.h;
  return out;
}

}  // namespace rb
