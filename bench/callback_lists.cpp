// The callback lists on per-frame paths: a publish through the broker, a change of
// an observable property, a signal emit, and subscribing then disposing.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/message_broker.h"
#include "core/reactive_property.h"
#include "core/signal.h"

namespace {

using namespace rb;

struct BenchPing {
  int value = 0;
};

// A few listeners, as a typical game message has; the range is how many.
void BM_BrokerPublish(benchmark::State& state) {
  MessageBroker broker;
  int sum = 0;
  std::vector<Subscription> subscriptions;
  for (int i = 0; i < state.range(0); ++i)
    subscriptions.push_back(broker.Receive<BenchPing>([&](const BenchPing& m) { sum += m.value; }));
  for (auto _ : state) broker.Publish(BenchPing{1});
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BrokerPublish)->Arg(0)->Arg(3);

void BM_PropertyChange(benchmark::State& state) {
  IntReactiveProperty property;
  int sum = 0;
  std::vector<Subscription> subscriptions;
  for (int i = 0; i < state.range(0); ++i)
    subscriptions.push_back(property.Subscribe([&](const int& v) { sum += v; }));
  int value = 0;
  for (auto _ : state) property.SetValue(++value);
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PropertyChange)->Arg(0)->Arg(3);

// Collider signals fire per contact; most have no listener.
void BM_SignalEmit(benchmark::State& state) {
  Signal<int> signal;
  int sum = 0;
  std::vector<Subscription> subscriptions;
  for (int i = 0; i < state.range(0); ++i) subscriptions.push_back(signal.Connect([&](int v) { sum += v; }));
  for (auto _ : state) signal.Emit(1);
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SignalEmit)->Arg(0)->Arg(3);

// A component's bag subscribes on start and disposes on destroy.
void BM_SubscribeAndDispose(benchmark::State& state) {
  MessageBroker broker;
  std::vector<Subscription> others;
  for (int i = 0; i < 8; ++i) others.push_back(broker.Receive<BenchPing>([](const BenchPing&) {}));
  for (auto _ : state) {
    Subscription s = broker.Receive<BenchPing>([](const BenchPing&) {});
    s.Dispose();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SubscribeAndDispose);

}  // namespace
