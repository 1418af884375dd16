/*
 * Times one tick of a timer pool with 250 entries against one with 25, calling HandleTimers
 * directly instead of waiting for real ticks.
 */
#include <bench/support/Bench.h>
#include <vux/core/timers/VUXTimerPool.h>
#include <vux/platform/PlatformStartup.h>

namespace vux {
namespace {

/// A pool whose entries are all due at every tick.
TOwned<TVUXTimerPool> BusyPool(std::uint16_t entries, unsigned& calls) {
  TOwned<TVUXTimerPool> pool = CreateOwned<TVUXTimerPool>();
  for (std::uint16_t ident = 0; ident < entries; ++ident) {
    // The callback holds a reference to the caller's counter, so the counter must outlive the
    // pool. TimerTickGrowth declares it before both pools, and it is therefore destroyed after
    // them.
    pool->AddTimer(ident, pool->MinInterval(), [&calls](TObject*) { ++calls; });
  }
  return pool;
}

double TimerTickGrowth() {
  unsigned calls = 0;
  const TOwned<TVUXTimerPool> full = BusyPool(250, calls);
  const TOwned<TVUXTimerPool> small = BusyPool(25, calls);
  return bench::TimeRatio([&] { full->HandleTimers(); }, [&] { small->HandleTimers(); });
}

}  // namespace
}  // namespace vux

int main(int argc, char** argv) {
  const vux::TStartup startup{vux::PlatformInitializations()};
  return vux::bench::Run(argc, argv, {{"core.timer-tick-growth", 13, vux::TimerTickGrowth}});
}
