#include <vux/system/SystemClasses.h>

#include <vux/platform/runtime/ClassRegistry.h>
#include <vux/system/application/VUXApplicationCtrl.h>
#include <vux/system/application/VUXOneInstance.h>
#include <vux/system/application/VUXStopWatch.h>
#include <vux/system/containers/VUXAssist.h>
#include <vux/system/containers/VUXAssistPage.h>
#include <vux/system/containers/VUXFormDisplay.h>
#include <vux/system/containers/VUXFormTabControl.h>
#include <vux/system/containers/VUXSplitControls.h>
#include <vux/system/decorators/VUXBack.h>
#include <vux/system/decorators/VUXForm.h>
#include <vux/system/decorators/VUXFormFill.h>
#include <vux/system/decorators/VUXFormShadow.h>
#include <vux/system/decorators/VUXFormStyler.h>
#include <vux/system/designtime/VUXHideNonVC.h>
#include <vux/system/dialogs/VUXAboutDlg.h>
#include <vux/system/dialogs/VUXBrowseDlg.h>
#include <vux/system/dialogs/VUXDirDlg.h>
#include <vux/system/dialogs/VUXMessageBoxDlg.h>
#include <vux/system/dialogs/VUXTipDlg.h>
#include <vux/system/dialogs/VUXWindowListDlg.h>
#include <vux/system/hints/VUXHint.h>
#include <vux/system/hints/VUXMessageHint.h>
#include <vux/system/hints/VUXShapeHint.h>
#include <vux/system/input/VUXGlobalHotKey.h>
#include <vux/system/input/VUXMouseFencer.h>
#include <vux/system/input/VUXMousePositioner.h>
#include <vux/system/input/VUXSendKeys.h>
#include <vux/system/process/VUXStarter.h>
#include <vux/system/recent/VUXMRUList.h>
#include <vux/system/shell/VUXFMDrop.h>
#include <vux/system/shell/VUXTrayIcon.h>
#include <vux/system/sysinfo/VUXSysInfo.h>

namespace vux {

void RegisterSystemClasses() {
  // One RegisterClasses line for each class or small family.
  RegisterClasses<TVUXApplicationCtrl, TVUXOneInstance, TVUXStopWatch, TVUXSendKeys, TVUXStarter, TVUXSysInfo>();
  RegisterClasses<TVUXAboutDlg, TVUXBrowseDlg, TVUXDirDlg, TVUXTipDlg, TVUXWindowListDlg, TVUXMessageBoxDlg>();
  RegisterClasses<TVUXMRUList>();
  RegisterClasses<TVUXTrayIcon, TVUXGlobalHotKey, TVUXMousePositioner, TVUXMouseFencer, TVUXHideNonVC>();
  RegisterClasses<TVUXHint, TVUXShapeHint, TVUXMessageHint>();
  RegisterClasses<TVUXBack, TVUXFormFill, TVUXFormStyler, TVUXForm, TVUXFormShadow>();
  RegisterClasses<TVUXAssist, TVUXAssistPage, TVUXFormDisplay, TVUXFormTabControl>();
  RegisterClasses<TVUX2PaneSplitCtrl, TVUX3PaneSplitCtrl, TVUX4PaneSplitCtrl, TVUX4Pane3SplitCtrl>();
  RegisterClasses<TVUXFMDrop>();
}

}  // namespace vux
