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
namespace {

#include <vux/design/registration/icons/ApplicationCtrl.xpm>
#include <vux/design/registration/icons/FMDrop.xpm>
#include <vux/design/registration/icons/GlobalHotKey.xpm>
#include <vux/design/registration/icons/HideNonVC.xpm>
#include <vux/design/registration/icons/Hint.xpm>
#include <vux/design/registration/icons/IniCtrl.xpm>
#include <vux/design/registration/icons/MRUList.xpm>
#include <vux/design/registration/icons/MessageHint.xpm>
#include <vux/design/registration/icons/MouseFencer.xpm>
#include <vux/design/registration/icons/MousePositioner.xpm>
#include <vux/design/registration/icons/OneInstance.xpm>
#include <vux/design/registration/icons/ShapeHint.xpm>
#include <vux/design/registration/icons/StopWatch.xpm>
#include <vux/design/registration/icons/SysInfo.xpm>
#include <vux/design/registration/icons/TimerPool.xpm>
#include <vux/design/registration/icons/TrayIcon.xpm>

}  // namespace

void RegisterSystemPage() {
  RegisterComponents(CTRL_SYSTEM, {{TClass::Of<TVUXApplicationCtrl>(), kApplicationCtrlIcon},
                                   {TClass::Of<TVUXTimerPool>(), kTimerPoolIcon},
                                   {TClass::Of<TVUXIniCtrl>(), kIniCtrlIcon},
                                   {TClass::Of<TVUXMRUList>(), kMRUListIcon},
                                   {TClass::Of<TVUXOneInstance>(), kOneInstanceIcon},
                                   {TClass::Of<TVUXSysInfo>(), kSysInfoIcon},
                                   {TClass::Of<TVUXHint>(), kHintIcon},
                                   {TClass::Of<TVUXShapeHint>(), kShapeHintIcon},
                                   {TClass::Of<TVUXMessageHint>(), kMessageHintIcon},
                                   {TClass::Of<TVUXFMDrop>(), kFMDropIcon},
                                   {TClass::Of<TVUXTrayIcon>(), kTrayIconIcon},
                                   {TClass::Of<TVUXGlobalHotKey>(), kGlobalHotKeyIcon},
                                   {TClass::Of<TVUXHideNonVC>(), kHideNonVCIcon},
                                   {TClass::Of<TVUXMousePositioner>(), kMousePositionerIcon},
                                   {TClass::Of<TVUXMouseFencer>(), kMouseFencerIcon},
                                   {TClass::Of<TVUXStopWatch>(), kStopWatchIcon}});
  RegisterComponentEditor<TVUXHideNonVC, TVUXHideNonVCEditor>();
  RegisterComponentEditor<TVUXMousePositioner, TVUXMousePosEditor>();
  RegisterComponentEditor<TVUXHint, TVUXHintComponentEditor>();
  RegisterComponentEditor<TVUXCustomShapeHint, TVUXShapeHintComponentEditor>();
}

}  // namespace vux::registration
