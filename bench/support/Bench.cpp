/*
 * Times pieces of work against a yardstick and prints one line per row: name, ratio and limit. Run
 * picks the rows and calls their measure functions, which come back here through TimeRatio or
 * MedianRatio; both rest on taking turns and on the median. The limit is printed, not compared.
 */
#include <bench/support/Bench.h>

#include <vux/platform/runtime/Win32.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <span>

namespace vux::bench {
namespace {

constexpr int kRounds = 15;
/// The rows of a 32-bit program are told apart by their names.
constexpr const char* kWordSizeSuffix = sizeof(void*) == 4 ? "-32" : "";
constexpr double kShortestSampleSeconds = 0.02;

double SecondsPerRun(const TWork& work) {
  double total = 0;
  int runs = 0;
  // Doubles the batch until 0.02 seconds are filled. Work of 3 ms runs 1 + 2 + 4 = 7 times, 21 ms
  // in all, and the total is divided by 7.
  for (int batch = 1; total < kShortestSampleSeconds; batch *= 2) {
    total += Seconds([&] {
      for (int run = 0; run < batch; ++run) work();
    });
    runs += batch;
  }
  return total / runs;
}

bool IsWanted(const TRow& row, std::span<char*> prefixes) {
  return prefixes.empty() ||
         std::ranges::any_of(prefixes, [&](const char* prefix) { return row.name.starts_with(prefix); });
}

}  // namespace

double Seconds(const TWork& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  // GDI queues drawing calls; without the flush their cost could slip into the next measurement.
  GdiFlush();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double MedianRatio(const std::function<double()>& ours, const std::function<double()>& yardstick) {
  // The first run of each fills the caches.
  ours();
  yardstick();
  std::array<double, kRounds> ratios;
  for (double& ratio : ratios) {
    // Two statements fix the order, ours before the yardstick. Neighbouring runs share a ratio, so
    // a slow spell of the machine tends to hit both.
    ratio = ours();
    ratio /= yardstick();
  }
  std::ranges::sort(ratios);
  return ratios[kRounds / 2];
}

double TimeRatio(const TWork& ours, const TWork& yardstick) {
  return MedianRatio([&] { return SecondsPerRun(ours); }, [&] { return SecondsPerRun(yardstick); });
}

namespace {

/// Enough decimals for three significant digits of a small ratio, and two for the others.
int Decimals(double ratio) {
  constexpr int kSignificant = 3;
  // Catches zero, negative numbers and NaN before the logarithm. Below 1, 0.0123 has a floored
  // logarithm of -2 and gets 4 decimals.
  if (!(ratio > 0) || ratio >= 1) return 2;
  return std::max(2, kSignificant - 1 - static_cast<int>(std::floor(std::log10(ratio))));
}

}  // namespace

int Run(int argc, char** argv, std::initializer_list<TRow> rows) try {
  for (const TRow& row : rows) {
    if (!IsWanted(row, std::span(argv + 1, argc - 1))) continue;
    const double ratio = row.measure();
    std::printf("%.*s%s %.*f %g\n", static_cast<int>(row.name.size()), row.name.data(), kWordSizeSuffix,
                Decimals(ratio), ratio, row.limit);
    // Shows each row as soon as it is measured, even when the output goes to a pipe.
    std::fflush(stdout);
  }
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}

}  // namespace vux::bench
