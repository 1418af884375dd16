#pragma once

#include <vux/platform/runtime/Startup.h>

namespace vux::test {

/// The test program's main does these around every test. Only a test of start-up itself has a use for them.
void StartLibrary();
void StopLibrary();

/// Starts the layers that the test program links. Each file in tests/support/layers defines it for the programs of the
/// library that it is named after, and of the higher ones that have no such file.
TStartup StartLayers();

}  // namespace vux::test
