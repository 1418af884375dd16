/*
 * Keeps the started layers in one global object; starting twice or stopping twice in a row changes
 * nothing.
 */
#include <tests/support/Library.h>

#include <memory>

namespace vux::test {
namespace {

struct TRunningLibrary {
  TStartup startup = StartLayers();
};

std::unique_ptr<TRunningLibrary> library;

}  // namespace

void StartLibrary() {
  if (!library) library = std::make_unique<TRunningLibrary>();
}

void StopLibrary() { library.reset(); }

}  // namespace vux::test
