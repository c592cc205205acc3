// A shipped level in the main scene: the cost of a whole headless frame against
// stepping the level's physics alone, the cost of starting the level, and of drawing
// a frame under each world's camera backdrop (drawn every frame, so it must stay cheap).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/content_roots.h"
#include "app/game_services.h"
#include "app/level_launcher.h"
#include "app/register_app_components.h"
#include "core/message_broker.h"
#include "flow/level_messages.h"
#include "platform/engine/engine.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

namespace {

using namespace rb;

// The busiest level of world 1 (most bodies and hazards).
constexpr int kBusiestLevel = 15;

struct Level {
  std::unique_ptr<Engine> engine;
  Subscription start;

  explicit Level(int number, EngineOptions::Display display = EngineOptions::Display::None) {
    ResetGameState();
    RegisterAppComponents();
    EngineOptions options;
    options.display = display;
    options.contentRoots = ContentRoots("");
    engine = std::make_unique<Engine>(options);
    std::string error;
    engine->Init(error);
    BindGameServices(*engine);
    engine->LoadScene("Scenes/Main");
    start = StartLevelDirectly(engine->scene(), number);
    Frame();
    Frame();
  }
  ~Level() {
    engine.reset();
    ResetGameState();
  }
  void Frame() {
    engine->input().BeginFrame();
    engine->Frame(Time::kHeadlessFrame);
  }
  // The level keeps its own world; only the camera's backdrop is swapped.
  void UseBackdrop(int world) {
    Scene& scene = engine->scene();
    Camera* camera = Camera::Main(scene);
    auto* resources = scene.Service<Resources>();
    if (!camera || !resources) return;
    for (Transform* child : camera->transform().children())
      if (child->gameObject().name.rfind("bg_cam_", 0) == 0) scene.Destroy(child->gameObject());
    resources->Instantiate(scene, "BgCam/bg_cam_" + std::to_string(world), Vec3{0, 0, 0}, Vec3{0, 0, 0},
                           &camera->transform());
    for (int i = 0; i < 30; ++i) Frame();
  }
};

void BM_LevelFrame(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  level.engine->input().SetControlOverride("right", true);
  for (auto _ : state) level.Frame();
}
BENCHMARK(BM_LevelFrame)->Arg(kBusiestLevel)->Unit(benchmark::kMicrosecond);

void BM_LevelPhysicsAlone(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  // A frame of 1/60 s holds 5/6 of a 0.02 s step on average.
  int frame = 0;
  for (auto _ : state)
    if (++frame % 6 != 0) level.engine->physics().StepSimulationOnly(0.02);
}
BENCHMARK(BM_LevelPhysicsAlone)->Arg(kBusiestLevel)->Unit(benchmark::kMicrosecond);

// From the play message to the map and ball built and the camera placed.
void BM_LevelStart(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    MessageBroker::Default().Publish(ReplayMessage{});
    level.Frame();
  }
}
BENCHMARK(BM_LevelStart)->Arg(1)->Arg(kBusiestLevel)->Unit(benchmark::kMillisecond);

// Drawn by the software renderer of headless pictures, which pays for every pixel.
void BM_LevelRender(benchmark::State& state) {
  Level level(kBusiestLevel, EngineOptions::Display::Offscreen);
  level.UseBackdrop(static_cast<int>(state.range(0)));
  for (auto _ : state) level.engine->Render(false);
}
BENCHMARK(BM_LevelRender)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
