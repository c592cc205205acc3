#pragma once

#include <cassert>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

#include "core/signal.h"
#include "core/subscription.h"

namespace rb {

// Values polled once per frame. Each watcher samples in every SampleAll and calls
// onChange with its first sample and whenever a sample differs (operator==) from
// the last one. A watcher added during SampleAll starts with the next one; one
// disposed before it is reached is not sampled.
class WatcherList {
 public:
  WatcherList() = default;
  WatcherList(const WatcherList&) = delete;
  WatcherList& operator=(const WatcherList&) = delete;

  template <class T>
  Subscription Watch(std::function<T()> sample, std::function<void(const T&)> onChange) {
    assert(sample && onChange && "Watch needs a sampler and a change handler");
    if (!sample || !onChange) return {};
    return _frame.Connect([sample = std::move(sample), onChange = std::move(onChange),
                           last = std::optional<T>()]() mutable {
      T now = sample();
      if (last && *last == now) return;
      last = now;
      onChange(now);
    });
  }

  // Called by the engine once per frame, after the timers.
  void SampleAll();
  std::size_t Count() const;

 private:
  Signal<> _frame;
};

}  // namespace rb
