#pragma once

#include <initializer_list>
#include <span>
#include <vector>

namespace vux {

/// One step of start-up and the step that undoes it. Either may be null.
struct TInitialization {
  void (*initialize)() = nullptr;
  void (*finalize)() = nullptr;
};

using TInitializations = std::span<const TInitialization>;

/// Keeps the library started for as long as it lives: runs the steps of the given layers in order, and undoes them in
/// reverse. If a step raises, those before it are undone. It may be repeated once the last one has ended.
///
///     const TStartup startup{PlatformInitializations(), CoreInitializations()};
class [[nodiscard]] TStartup {
 public:
  TStartup(std::initializer_list<TInitializations> layers);
  TStartup(const TStartup&) = delete;
  TStartup& operator=(const TStartup&) = delete;
  ~TStartup();

 private:
  TStartup() = default;

  std::vector<TInitialization> done_;
};

}  // namespace vux
