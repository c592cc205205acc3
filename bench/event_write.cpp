// What one analytics event costs the frame that sends it: the line is built and
// appended to the event log before the call returns; the upload runs elsewhere.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/analytics/event_client.h"

namespace {

void BM_EventWrite(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "rb_bench_events";
  std::filesystem::remove_all(dir);
  rb::EventClient::Options options;
  options.directory = dir;
  options.stem = "analytics";
  rb::EventClient client(options);
  rb::EventRecord record{"level_win",
                         {{"level_id", std::string("12")}, {"duration", 95LL}, {"star", std::string("2")}},
                         ""};
  for (auto _ : state) client.Write(record);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EventWrite);

}  // namespace
