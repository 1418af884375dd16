/*
 * Pairs each start-up step with the call that undoes it, taking the cursors first, then Screen,
 * then Application.
 */
#include <vux/platform/PlatformStartup.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Cursor.h>
#include <vux/platform/windowing/Screen.h>

namespace vux {

TInitializations PlatformInitializations() {
  static constexpr TInitialization kSteps[] = {
      {MakeCursors, ResetCursors},
      {[] { Screen(); }, FreeScreen},
      {[] { Application(); }, FreeApplication},
  };
  return kSteps;
}

}  // namespace vux
