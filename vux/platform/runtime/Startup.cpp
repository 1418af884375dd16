#include <vux/platform/runtime/Startup.h>

namespace vux {

// Delegating makes the object count as constructed, so the destructor runs if a step raises.
TStartup::TStartup(std::initializer_list<TInitializations> layers) : TStartup() {
  for (const TInitializations layer : layers) {
    for (const TInitialization& step : layer) {
      if (step.initialize != nullptr) step.initialize();
      done_.push_back(step);
    }
  }
}

TStartup::~TStartup() {
  for (; !done_.empty(); done_.pop_back()) {
    if (done_.back().finalize != nullptr) done_.back().finalize();
  }
}

}  // namespace vux
