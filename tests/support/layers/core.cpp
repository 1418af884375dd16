/*
 * Lists the platform's initializations first, then those of the core.
 */
#include <tests/support/Library.h>
#include <vux/core/VUXStartup.h>
#include <vux/platform/PlatformStartup.h>

vux::TStartup vux::test::StartLayers() { return {PlatformInitializations(), CoreInitializations()}; }
