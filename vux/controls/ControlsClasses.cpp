/*
 * Hands the control classes to the class registry, group by group, through the RegisterClasses
 * template. Each class is a template argument, so its declaration has to be included here. A new
 * control needs both an include and a place in one of the calls; without the latter, code that
 * goes by the registry, such as a test that walks the registered classes, does not meet it.
 */
#include <vux/controls/ControlsClasses.h>
#include <vux/controls/bars/VUXScrollBar.h>
#include <vux/controls/bars/VUXScrollBarObject.h>
#include <vux/controls/bars/VUXSpinButton.h>
#include <vux/controls/bars/VUXTrackBar.h>
#include <vux/controls/labels/VUXDockLabel.h>
#include <vux/controls/labels/VUXGlyphLabel.h>
#include <vux/controls/labels/VUXGraphicLabel.h>
#include <vux/controls/labels/VUXInformationLabel.h>
#include <vux/controls/labels/VUXLEDLabel.h>
#include <vux/controls/labels/VUXLabel.h>
#include <vux/controls/labels/VUXLabelFill.h>
#include <vux/controls/labels/VUXSimpleLabel.h>

#include <vux/controls/animation/VUXAniCtrl.h>
#include <vux/controls/animation/VUXScrollText.h>
#include <vux/controls/base/VUXResWinControl.h>
#include <vux/controls/buttons/VUX3DEffectButton.h>
#include <vux/controls/buttons/VUXButton.h>
#include <vux/controls/buttons/VUXDockButton.h>
#include <vux/controls/buttons/VUXDockSpeedButton.h>
#include <vux/controls/buttons/VUXExplorerButton.h>
#include <vux/controls/buttons/VUXMMButton.h>
#include <vux/controls/buttons/VUXShapeButton.h>
#include <vux/controls/buttons/VUXSpeedButton.h>
#include <vux/controls/choices/VUXCheckGroup.h>
#include <vux/controls/choices/VUXRadioGroup.h>
#include <vux/controls/clock/VUXClock.h>
#include <vux/controls/images/VUXLImage.h>
#include <vux/controls/images/VUXNImage.h>
#include <vux/controls/meters/VUXProgress.h>
#include <vux/controls/meters/VUXProgressFill.h>
#include <vux/controls/panels/VUXBackPanel.h>
#include <vux/controls/panels/VUXGroupBox.h>
#include <vux/controls/panels/VUXPanelFill.h>
#include <vux/controls/panels/VUXScrollBox.h>
#include <vux/controls/panels/VUXSimplePanel.h>
#include <vux/controls/panels/VUXStaticText.h>
#include <vux/controls/panels/VUXStatusBar.h>
#include <vux/controls/shapes/VUXDrawEdge.h>
#include <vux/controls/shapes/VUXFill.h>
#include <vux/controls/shapes/VUXRepeatedShape.h>
#include <vux/controls/shapes/VUXShadowFill.h>
#include <vux/controls/shapes/VUXShapeLabel.h>
#include <vux/controls/shapes/VUXTechnicalLine.h>
#include <vux/controls/shapes/VUXTeethShape.h>
#include <vux/controls/shapes/VUXTeethShapeLabel.h>
#include <vux/platform/runtime/ClassRegistry.h>

namespace vux {

// Nothing runs this by itself: a program or test has to call it before it relies on these classes
// being registered. The sweep tests call it at the start of every case, after the platform and
// core groups, so it has to bear repeated calls in one process.
void RegisterControlsClasses() {
  // One RegisterClasses line for each class or small family.
  RegisterClasses<TVUXButton, TVUXDockButton>();
  // TVUXOfficeButton has no include under its own name. Its declaration comes in through one of
  // the headers above, so an include that seems to serve a single class may be needed for another.
  RegisterClasses<TVUXSpeedButton, TVUXOfficeButton, TVUXExplorerButton, TVUXDockSpeedButton>();
  RegisterClasses<TVUXMMButton, TVUX3DEffectButton, TVUXShapeButton>();
  RegisterClasses<TVUXResWinControl, TVUXSimplePanel, TVUXBackPanel, TVUXPanelFill, TVUXStaticText>();
  RegisterClasses<TVUXLImage, TVUXNImage, TVUXAniCtrl, TVUXScrollText>();
  RegisterClasses<TVUXClock, TVUXProgress, TVUXProgressFill>();
  RegisterClasses<TVUXShapeControl, TVUXShapeLabel, TVUXTeethShape, TVUXTeethShapeLabel, TVUXRepeatedShape>();
  RegisterClasses<TVUXTechnicalLine, TVUXDrawEdge, TVUXFill, TVUXShadowFill>();
  // TVUXStatusCustomPanel, too, is declared by a header that bears another name.
  RegisterClasses<TVUXGroupBox, TVUXScrollBox, TVUXStatusBar, TVUXStatusCustomPanel>();
  // The check box and the radio button likewise have no include of their own name above.
  RegisterClasses<TVUXCheckBox, TVUXRadioButton, TVUXCheckGroup, TVUXRadioGroup>();
  RegisterClasses<TVUXSimpleLabel, TVUXLabel, TVUXGlyphLabel, TVUXDockLabel, TVUXInformationLabel>();
  RegisterClasses<TVUXLEDLabel, TVUXLabelFill, TVUXGraphicLabel>();
  RegisterClasses<TVUXSpinButton, TVUXScrollBar, TVUXScrollBarObject, TVUXTrackBar>();
}

}  // namespace vux
