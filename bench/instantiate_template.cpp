// Cost of building a 500-object template: parse once (cached), then build the
// objects, read every component's fields and run their creation callbacks.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/scene/resources.h"

namespace {

using namespace rb;

// Writes one root with 499 children, 500 objects in all, and returns the folder so the caller can
// use it as a content root. The two variants get different file names, so they can share that
// folder.
std::filesystem::path WriteTemplate(bool withColliders) {
  auto dir = std::filesystem::temp_directory_path() / "rb_bench_instantiate";
  std::filesystem::create_directories(dir);
  nlohmann::json children = nlohmann::json::array();
  for (int i = 0; i < 499; ++i) {
    nlohmann::json components = nlohmann::json::array();
    components.push_back({{"type", "SpriteRenderer"},
                          {"_sortingOrder", i % 5},
                          {"_shapes", {{{"type", "box"}, {"size", {1, 0.5}}, {"fill", "#c68642"}}}}});
    if (withColliders) components.push_back({{"type", "BoxCollider2D"}, {"size", {1, 0.5}}});
    // Lays the pieces out 50 to a row. The integer division happens before the cast, so piece 123
    // lands at x 23, y 2, and the last one, 498, at x 48, y 9.
    children.push_back({{"name", "Piece" + std::to_string(i)},
                        {"position", {static_cast<float>(i % 50), static_cast<float>(i / 50), 0}},
                        {"components", components}});
  }
  nlohmann::json root = {{"name", "Big"}, {"children", children}};
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before an engine reads it.
  std::ofstream(dir / (withColliders ? "BigPhysics.json" : "Big.json")) << root.dump();
  return dir;
}

void Run(benchmark::State& state, bool withColliders) {
  auto dir = WriteTemplate(withColliders);
  EngineOptions options;
  options.contentRoots = {dir};
  Engine engine(options);
  std::string error;
  engine.Init(error);
  const char* path = withColliders ? "BigPhysics" : "Big";
  engine.resources().Instantiate(engine.scene(), path);  // warm the template cache
  // Removes the warm-up copy so the first timed pass starts from an empty scene.
  engine.scene().Clear();
  for (auto _ : state) {
    GameObject* root = engine.resources().Instantiate(engine.scene(), path);
    benchmark::DoNotOptimize(root);
    // Clearing stays out of the measured time, yet has to happen each pass, or 500 more objects
    // would pile up in the scene every iteration.
    state.PauseTiming();
    engine.scene().Clear();
    state.ResumeTiming();
  }
}

void BM_Instantiate500Sprites(benchmark::State& state) { Run(state, false); }
void BM_Instantiate500SpritesWithColliders(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_Instantiate500Sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Instantiate500SpritesWithColliders)->Unit(benchmark::kMillisecond);

}  // namespace
