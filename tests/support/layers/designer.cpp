/*
 * Lists the platform's initializations first, then those of the IDE.
 */
#include <tests/support/Library.h>
#include <vux/platform/PlatformStartup.h>
#include <vux/platform/ide/IdeStartup.h>

vux::TStartup vux::test::StartLayers() { return {PlatformInitializations(), IdeInitializations()}; }
