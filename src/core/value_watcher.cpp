/*
 * Runs the watchers by emitting the signal they connect to.
 */
#include "core/value_watcher.h"

namespace rb {

void WatcherList::SampleAll() { _frame.Emit(); }

std::size_t WatcherList::Count() const { return _frame.Count(); }

}  // namespace rb
