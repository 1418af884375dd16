#include <vux/design/registration/VUXRegistration.h>

#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/core/timers/VUXTimerPool.h>
#include <vux/design/components/VUXHideNonVCfrm.h>
#include <vux/design/components/VUXSystemEditors.h>
#include <vux/design/registration/VUXPages.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/runtime/ClassRegistry.h>
#include <vux/system/application/VUXApplicationCtrl.h>
#include <vux/system/application/VUXOneInstance.h>
#include <vux/system/application/VUXStopWatch.h>
#include <vux/system/designtime/VUXHideNonVC.h>
#include <vux/system/hints/VUXCustomShapeHint.h>
#include <vux/system/hints/VUXHint.h>
#include <vux/system/hints/VUXMessageHint.h>
#include <vux/system/hints/VUXShapeHint.h>
#include <vux/system/input/VUXGlobalHotKey.h>
#include <vux/system/input/VUXMouseFencer.h>
#include <vux/system/input/VUXMousePositioner.h>
#include <vux/system/recent/VUXMRUList.h>
#include <vux/system/shell/VUXFMDrop.h>
#include <vux/system/shell/VUXTrayIcon.h>
#include <vux/system/sysinfo/VUXSysInfo.h>

namespace vux::registration {
void RegisterSystemPage() {
  RegisterPage<TVUXApplicationCtrl, TVUXTimerPool, TVUXIniCtrl, TVUXMRUList, TVUXOneInstance, TVUXSysInfo, TVUXHint,
               TVUXShapeHint, TVUXMessageHint, TVUXFMDrop, TVUXTrayIcon, TVUXGlobalHotKey, TVUXHideNonVC,
               TVUXMousePositioner, TVUXMouseFencer, TVUXStopWatch>(CTRL_SYSTEM);
  RegisterComponentEditors<
      TEditorOf<TVUXHideNonVC, TVUXHideNonVCEditor>, TEditorOf<TVUXMousePositioner, TVUXMousePosEditor>,
      TEditorOf<TVUXHint, TVUXHintComponentEditor>, TEditorOf<TVUXCustomShapeHint, TVUXShapeHintComponentEditor>>();
}

}  // namespace vux::registration
