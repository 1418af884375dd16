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
namespace {

#include <vux/design/registration/icons/Assist.xpm>
#include <vux/design/registration/icons/ButtonPanel.xpm>
#include <vux/design/registration/icons/Clock.xpm>
#include <vux/design/registration/icons/Fill.xpm>
#include <vux/design/registration/icons/FormDisplay.xpm>
#include <vux/design/registration/icons/FormTabControl.xpm>
#include <vux/design/registration/icons/LEDLabel.xpm>
#include <vux/design/registration/icons/LImage.xpm>
#include <vux/design/registration/icons/NImage.xpm>
#include <vux/design/registration/icons/PanelFill.xpm>
#include <vux/design/registration/icons/ProgressFill.xpm>
#include <vux/design/registration/icons/ScrollBox.xpm>
#include <vux/design/registration/icons/ShadowFill.xpm>
#include <vux/design/registration/icons/StatusBar.xpm>
#include <vux/design/registration/icons/TechnicalLine.xpm>
#include <vux/design/registration/icons/TrackBar.xpm>

}  // namespace

void RegisterExtendedPage() {
  RegisterComponents(CTRL_EXTENDED, {{TClass::Of<TVUXAssist>(), kAssistIcon},
                                     {TClass::Of<TVUXTrackBar>(), kTrackBarIcon},
                                     {TClass::Of<TVUXStatusBar>(), kStatusBarIcon},
                                     {TClass::Of<TVUXButtonPanel>(), kButtonPanelIcon},
                                     {TClass::Of<TVUXScrollBox>(), kScrollBoxIcon},
                                     {TClass::Of<TVUXFormDisplay>(), kFormDisplayIcon},
                                     {TClass::Of<TVUXFormTabControl>(), kFormTabControlIcon},
                                     {TClass::Of<TVUXLImage>(), kLImageIcon},
                                     {TClass::Of<TVUXNImage>(), kNImageIcon},
                                     {TClass::Of<TVUXFill>(), kFillIcon},
                                     {TClass::Of<TVUXPanelFill>(), kPanelFillIcon},
                                     {TClass::Of<TVUXShadowFill>(), kShadowFillIcon},
                                     {TClass::Of<TVUXProgressFill>(), kProgressFillIcon},
                                     {TClass::Of<TVUXTechnicalLine>(), kTechnicalLineIcon},
                                     {TClass::Of<TVUXClock>(), kClockIcon},
                                     {TClass::Of<TVUXLEDLabel>(), kLEDLabelIcon}});
  RegisterComponentEditor<TVUXAssist, TVUXAssistComponentEditor>();
  RegisterComponentEditor<TVUXAssistPage, TVUXAssistComponentEditor>();
  RegisterComponentEditor<TVUXCustomTrackBar, TVUXTrackBarComponentEditor>();
  RegisterComponentEditor<TVUXCustomLImage, TVUXCustomLImageComponentEditor>();
  RegisterComponentEditor<TVUXCustomNImage, TVUXNImageComponentEditor>();
  RegisterComponentEditor<TVUXFill, TVUXFillComponentEditor>();
  RegisterComponentEditor<TVUXPanelFill, TVUXPanelFillComponentEditor>();
  RegisterComponentEditor<TVUXStatusBar, TVUXStatusBarComponentEditor>();
  RegisterPropertyEditor<TVUXLEDProperty>(TypeOf<TVUXLED>());
  RegisterComponentEditor<TVUXLEDCustomLabel, TVUXLEDLabelComponentEditor>();
  RegisterComponentEditor<TVUXClock, TVUXClockComponentEditor>();
  RegisterComponentEditor<TVUXFormDisplay, TVUXFormDisplayComponentEditor>();
  RegisterComponentEditor<TVUXProgressFill, TVUXProgressFillComponentEditor>();
  RegisterComponentEditor<TVUXShadowFill, TVUXShadowFillComponentEditor>();
  RegisterComponentEditor<TVUXTechnicalLine, TVUXTechnicalLineComponentEditor>();
}

}  // namespace vux::registration
