// Cost of one fixed physics step with 200 dynamic bodies on static terrain:
// raw Box2D against PhysicsWorld (transform push and sync, contact dispatch).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>

#include "platform/engine/engine.h"
#include "platform/physics/falling_bodies_scene.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/polygon_decomposition.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/scene.h"
#include "platform/input/input_system.h"
#include "platform/tween/tween_engine.h"
#include "platform/tween/transform_tweens.h"

namespace {

using namespace rb;

constexpr int kSteps = 250;  // five seconds: the fall, the pile-up and settling
constexpr float kDt = 0.02f;

std::unique_ptr<b2World> BuildRawWorld(const FallingBodiesLayout& layout) {
  auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
  b2BodyDef groundDef;
  b2Body* ground = world->CreateBody(&groundDef);
  for (const auto& piece : DecomposeConvex(layout.terrain, b2_maxPolygonVertices)) {
    std::vector<b2Vec2> v;
    for (Vec2 p : piece) v.push_back({p.x, p.y});
    b2PolygonShape shape;
    shape.Set(v.data(), static_cast<int32>(v.size()));
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = 0.4f;
    ground->CreateFixture(&def);
  }
  for (const auto& b : layout.bodies) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {b.position.x, b.position.y};
    def.angularDamping = 0.05f;
    b2Body* body = world->CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = b.size * 0.5f;
    b2PolygonShape box;
    box.SetAsBox(b.size * 0.5f, b.size * 0.5f);
    b2FixtureDef fixture;
    fixture.shape = b.circle ? static_cast<b2Shape*>(&circle) : static_cast<b2Shape*>(&box);
    // Unit mass, as Rigidbody2D gives by default.
    float area = b.circle ? b2_pi * circle.m_radius * circle.m_radius : b.size * b.size;
    fixture.density = 1.0f / area;
    fixture.friction = 0.4f;
    body->CreateFixture(&fixture);
  }
  return world;
}

void SetPerStep(benchmark::State& state) {
  state.counters["per_step"] =
      benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RawBox2DStep(benchmark::State& state) {
  const auto layout = MakeFallingBodiesLayout(200);
  for (auto _ : state) {
    state.PauseTiming();
    auto world = BuildRawWorld(layout);
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) world->Step(kDt, 8, 3);
    state.PauseTiming();
    benchmark::DoNotOptimize(world->GetContactCount());
    world.reset();
    state.ResumeTiming();
  }
  SetPerStep(state);
}
BENCHMARK(BM_RawBox2DStep)->Unit(benchmark::kMillisecond);

void BM_PhysicsWorldStep(benchmark::State& state) {
  const auto layout = MakeFallingBodiesLayout(200);
  long events = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<PhysicsWorld>();
    auto scene = std::make_unique<Scene>();
    scene->SetService(world.get());
    BuildFallingBodiesScene(*scene, layout);
    // A listener on every body, as gameplay code has, so dispatch pays for delivery.
    for (Rigidbody2D* body : scene->FindAll<Rigidbody2D>()) {
      body->bag() += body->onCollisionEnter().Connect([&events](const Collision2D&) { ++events; });
      body->bag() += body->onCollisionStay().Connect([&events](const Collision2D&) { ++events; });
    }
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) world->Step(kDt);
    state.PauseTiming();
    benchmark::DoNotOptimize(world->touchingPairCount());
    scene.reset();
    world.reset();
    state.ResumeTiming();
  }
  SetPerStep(state);
  state.counters["events_per_step"] =
      benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()) / kSteps);
}
BENCHMARK(BM_PhysicsWorldStep)->Unit(benchmark::kMillisecond);

// Gameplay-like work on every body: a frame callback reading its state.
class Spinner : public Component {
 public:
  float seen = 0;

 protected:
  void Update() override { seen += transform().position().y; }
};

// A whole headless frame of the engine (components, timers, tweens, physics,
// contacts, late frame, destruction, null rendering) with the same 200 bodies.
// 300 frames of 1/60 s hold the same 250 fixed steps as the raw benchmark.
void BM_EngineFrame(benchmark::State& state) {
  const auto layout = MakeFallingBodiesLayout(200);
  long events = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<Engine>(EngineOptions{});
    std::string error;
    engine->Init(error);
    Scene& scene = engine->scene();
    BuildFallingBodiesScene(scene, layout);
    int i = 0;
    for (Rigidbody2D* body : scene.FindAll<Rigidbody2D>()) {
      body->gameObject().AddComponent<Spinner>();
      // Hazards and pickups listen for contacts starting; few listen to every step.
      body->bag() += body->onCollisionEnter().Connect([&events](const Collision2D&) { ++events; });
      if (i++ % 10 == 0) {
        body->bag() += scene.gameTimers().Every(0.5, [&events] { ++events; });
        DoScale(body->transform(), 1.0f, 1.0).SetLoops(-1, LoopType::Yoyo);
      }
    }
    state.ResumeTiming();
    for (int f = 0; f < 300; ++f) {
      engine->input().BeginFrame();
      engine->Frame(Time::kHeadlessFrame);
    }
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  SetPerStep(state);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

}  // namespace
