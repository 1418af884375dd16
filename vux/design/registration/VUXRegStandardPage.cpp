#include <vux/design/registration/VUXRegistration.h>

#include <vux/controls/bars/VUXScrollBar.h>
#include <vux/controls/buttons/VUXBaseGraphicButton.h>
#include <vux/controls/buttons/VUXButton.h>
#include <vux/controls/buttons/VUXCustomButton.h>
#include <vux/controls/buttons/VUXDockButton.h>
#include <vux/controls/buttons/VUXDockSpeedButton.h>
#include <vux/controls/buttons/VUXSpeedButton.h>
#include <vux/controls/choices/VUXButtonControl.h>
#include <vux/controls/choices/VUXCheckBox.h>
#include <vux/controls/choices/VUXCheckGroup.h>
#include <vux/controls/choices/VUXCustomButtonGroup.h>
#include <vux/controls/choices/VUXRadioButton.h>
#include <vux/controls/choices/VUXRadioGroup.h>
#include <vux/controls/labels/VUXBaseLabel.h>
#include <vux/controls/labels/VUXDockLabel.h>
#include <vux/controls/labels/VUXGlyphLabel.h>
#include <vux/controls/labels/VUXInformationLabel.h>
#include <vux/controls/labels/VUXLabel.h>
#include <vux/controls/labels/VUXSimpleLabel.h>
#include <vux/controls/meters/VUXProgress.h>
#include <vux/controls/panels/VUXBackPanel.h>
#include <vux/controls/panels/VUXGroupBox.h>
#include <vux/controls/panels/VUXSimplePanel.h>
#include <vux/controls/panels/VUXStaticText.h>
#include <vux/controls/shapes/VUXDrawEdge.h>
#include <vux/core/base/VUXCustomComponent.h>
#include <vux/design/components/VUXStandardEditors.h>
#include <vux/design/registration/VUXPages.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/runtime/ClassRegistry.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux::registration {
void RegisterStandardPage() {
  RegisterPage<TVUXSimpleLabel, TVUXLabel, TVUXDockLabel, TVUXGlyphLabel, TVUXInformationLabel, TVUXStaticText,
               TVUXSpeedButton, TVUXDockSpeedButton, TVUXButton, TVUXDockButton, TVUXSimplePanel, TVUXBackPanel,
               TVUXDrawEdge, TVUXProgress, TVUXGroupBox, TVUXCheckBox, TVUXRadioButton, TVUXRadioGroup, TVUXCheckGroup,
               TVUXScrollBar>(CTRL_STANDARD);
  GroupDescendentsWith(TVUXCustomComponent::StaticClass(), TWinControl::StaticClass());
  RegisterComponentEditors<
      TEditorOf<TVUXBaseLabel, TVUXLabelComponentEditor>, TEditorOf<TVUXInformationLabel, TVUXInfoLabelComponentEditor>,
      TEditorOf<TVUXBaseGraphicButton, TVUXBaseGraphicButtonComponentEditor>,
      TEditorOf<TVUXCustomButton, TVUXCustomButtonComponentEditor>,
      TEditorOf<TVUXDrawEdge, TVUXDrawEdgeComponentEditor>, TEditorOf<TVUXSimplePanel, TVUXSimplePanelComponentEditor>,
      TEditorOf<TVUXBackPanel, TVUXBackPanelComponentEditor>, TEditorOf<TVUXProgress, TVUXProgressComponentEditor>,
      TEditorOf<TVUXCustomButtonGroup, TVUXCustomButtonGroupComponentEditor>,
      TEditorOf<TVUXGroupBox, TVUXGroupBoxComponentEditor>,
      TEditorOf<TVUXButtonControl, TVUXButtonControlComponentEditor>,
      TEditorOf<TVUXScrollBar, TVUXScrollBarComponentEditor>>();
}

}  // namespace vux::registration
