#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/store/sqlite_store.h"

namespace {

// A store in its own temp folder, removed when the benchmark ends.
struct TempStore {
  TempStore()
      : dir(std::filesystem::temp_directory_path() / ("rb-bench-store-" + std::to_string(::getpid()))),
        store((std::filesystem::create_directories(dir), rb::SqliteStore::Open(dir / "store.db"))) {}
  ~TempStore() {
    store.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  std::filesystem::path dir;
  std::unique_ptr<rb::SqliteStore> store;
};

// One committed write, as the game does when a coin is collected.
void BM_SqliteSetInt(benchmark::State& state) {
  TempStore temp;
  int value = 0;
  for (auto _ : state) temp.store->SetInt("coins", ++value);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetInt);

// Writes spread over many keys, as a save of per-level progress does.
void BM_SqliteSetIntManyKeys(benchmark::State& state) {
  TempStore temp;
  std::vector<std::string> keys;
  for (int i = 0; i < 200; ++i) keys.push_back("level_" + std::to_string(i) + "_stars");
  std::size_t next = 0;
  for (auto _ : state) {
    temp.store->SetInt(keys[next], static_cast<int>(next));
    next = (next + 1) % keys.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetIntManyKeys);

void BM_SqliteGetInt(benchmark::State& state) {
  TempStore temp;
  for (int i = 0; i < 200; ++i) temp.store->SetInt("level_" + std::to_string(i) + "_stars", i);
  for (auto _ : state) benchmark::DoNotOptimize(temp.store->GetInt("level_100_stars", 0));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetInt);

}  // namespace
