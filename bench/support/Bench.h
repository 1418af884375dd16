#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

namespace vux::bench {

/// One line of the benchmark's output.
struct TRow {
  std::string_view name;
  double limit;         ///< what the ratio should not exceed
  double (*measure)();  ///< returns ours divided by the yardstick
};

/// The body of a benchmark's main: measures and prints the rows that begin with one of the arguments, or all.
int Run(int argc, char** argv, std::initializer_list<TRow> rows);

using TWork = std::function<void()>;

/// The median ratio of the times of two pieces of work, done in turn. Short work is repeated until it can be timed.
double TimeRatio(const TWork& ours, const TWork& yardstick);

/// The same for work that times itself, to leave out what it must set up or clear away each time.
double MedianRatio(const std::function<double()>& ours, const std::function<double()>& yardstick);

/// How long one run takes, drawing that GDI has held back included.
double Seconds(const TWork& work);

/// Keeps the optimizer from dropping the computation of a result that nothing else uses.
template <class T>
void Keep(const T& value) {
  asm volatile("" : : "g"(&value) : "memory");
}

}  // namespace vux::bench
