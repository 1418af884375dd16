#include <vux/design/registration/VUXRegistration.h>

#include <vux/controls/bars/VUXCustomTrackBar.h>
#include <vux/controls/bars/VUXTrackBar.h>
#include <vux/controls/clock/VUXClock.h>
#include <vux/controls/images/VUXCustomLImage.h>
#include <vux/controls/images/VUXCustomNImage.h>
#include <vux/controls/images/VUXLImage.h>
#include <vux/controls/images/VUXNImage.h>
#include <vux/controls/labels/VUXLEDCustomLabel.h>
#include <vux/controls/labels/VUXLEDLabel.h>
#include <vux/controls/meters/VUXProgressFill.h>
#include <vux/controls/panels/VUXPanelFill.h>
#include <vux/controls/panels/VUXScrollBox.h>
#include <vux/controls/panels/VUXStatusBar.h>
#include <vux/controls/shapes/VUXFill.h>
#include <vux/controls/shapes/VUXShadowFill.h>
#include <vux/controls/shapes/VUXTechnicalLine.h>
#include <vux/core/appearance/VUXLED.h>
#include <vux/design/components/VUXAssistComponentEditor.h>
#include <vux/design/components/VUXExtendedEditors.h>
#include <vux/design/properties/VUXAppearanceProperties.h>
#include <vux/design/registration/VUXPages.h>
#include <vux/editlist/edits/VUXButtonPanel.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/runtime/ClassRegistry.h>
#include <vux/system/containers/VUXAssist.h>
#include <vux/system/containers/VUXAssistPage.h>
#include <vux/system/containers/VUXFormDisplay.h>
#include <vux/system/containers/VUXFormTabControl.h>

namespace vux::registration {
void RegisterExtendedPage() {
  RegisterPage<TVUXAssist, TVUXTrackBar, TVUXStatusBar, TVUXButtonPanel, TVUXScrollBox, TVUXFormDisplay,
               TVUXFormTabControl, TVUXLImage, TVUXNImage, TVUXFill, TVUXPanelFill, TVUXShadowFill, TVUXProgressFill,
               TVUXTechnicalLine, TVUXClock, TVUXLEDLabel>(CTRL_EXTENDED);
  RegisterComponentEditors<
      TEditorOf<TVUXAssist, TVUXAssistComponentEditor>, TEditorOf<TVUXAssistPage, TVUXAssistComponentEditor>,
      TEditorOf<TVUXCustomTrackBar, TVUXTrackBarComponentEditor>,
      TEditorOf<TVUXCustomLImage, TVUXCustomLImageComponentEditor>,
      TEditorOf<TVUXCustomNImage, TVUXNImageComponentEditor>, TEditorOf<TVUXFill, TVUXFillComponentEditor>,
      TEditorOf<TVUXPanelFill, TVUXPanelFillComponentEditor>, TEditorOf<TVUXStatusBar, TVUXStatusBarComponentEditor>>();
  RegisterPropertyEditor<TVUXLEDProperty>(TypeOf<TVUXLED>());
  RegisterComponentEditors<TEditorOf<TVUXLEDCustomLabel, TVUXLEDLabelComponentEditor>,
                           TEditorOf<TVUXClock, TVUXClockComponentEditor>,
                           TEditorOf<TVUXFormDisplay, TVUXFormDisplayComponentEditor>,
                           TEditorOf<TVUXProgressFill, TVUXProgressFillComponentEditor>,
                           TEditorOf<TVUXShadowFill, TVUXShadowFillComponentEditor>,
                           TEditorOf<TVUXTechnicalLine, TVUXTechnicalLineComponentEditor>>();
}

}  // namespace vux::registration
