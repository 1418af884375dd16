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
namespace {

#include <vux/design/registration/icons/BackPanel.xpm>
#include <vux/design/registration/icons/Button.xpm>
#include <vux/design/registration/icons/CheckBox.xpm>
#include <vux/design/registration/icons/CheckGroup.xpm>
#include <vux/design/registration/icons/DockButton.xpm>
#include <vux/design/registration/icons/DockLabel.xpm>
#include <vux/design/registration/icons/DockSpeedButton.xpm>
#include <vux/design/registration/icons/DrawEdge.xpm>
#include <vux/design/registration/icons/GlyphLabel.xpm>
#include <vux/design/registration/icons/GroupBox.xpm>
#include <vux/design/registration/icons/InformationLabel.xpm>
#include <vux/design/registration/icons/Label.xpm>
#include <vux/design/registration/icons/Progress.xpm>
#include <vux/design/registration/icons/RadioButton.xpm>
#include <vux/design/registration/icons/RadioGroup.xpm>
#include <vux/design/registration/icons/ScrollBar.xpm>
#include <vux/design/registration/icons/SimpleLabel.xpm>
#include <vux/design/registration/icons/SimplePanel.xpm>
#include <vux/design/registration/icons/SpeedButton.xpm>
#include <vux/design/registration/icons/StaticText.xpm>

}  // namespace

void RegisterStandardPage() {
  RegisterComponents(CTRL_STANDARD, {{TClass::Of<TVUXSimpleLabel>(), kSimpleLabelIcon},
                                     {TClass::Of<TVUXLabel>(), kLabelIcon},
                                     {TClass::Of<TVUXDockLabel>(), kDockLabelIcon},
                                     {TClass::Of<TVUXGlyphLabel>(), kGlyphLabelIcon},
                                     {TClass::Of<TVUXInformationLabel>(), kInformationLabelIcon},
                                     {TClass::Of<TVUXStaticText>(), kStaticTextIcon},
                                     {TClass::Of<TVUXSpeedButton>(), kSpeedButtonIcon},
                                     {TClass::Of<TVUXDockSpeedButton>(), kDockSpeedButtonIcon},
                                     {TClass::Of<TVUXButton>(), kButtonIcon},
                                     {TClass::Of<TVUXDockButton>(), kDockButtonIcon},
                                     {TClass::Of<TVUXSimplePanel>(), kSimplePanelIcon},
                                     {TClass::Of<TVUXBackPanel>(), kBackPanelIcon},
                                     {TClass::Of<TVUXDrawEdge>(), kDrawEdgeIcon},
                                     {TClass::Of<TVUXProgress>(), kProgressIcon},
                                     {TClass::Of<TVUXGroupBox>(), kGroupBoxIcon},
                                     {TClass::Of<TVUXCheckBox>(), kCheckBoxIcon},
                                     {TClass::Of<TVUXRadioButton>(), kRadioButtonIcon},
                                     {TClass::Of<TVUXRadioGroup>(), kRadioGroupIcon},
                                     {TClass::Of<TVUXCheckGroup>(), kCheckGroupIcon},
                                     {TClass::Of<TVUXScrollBar>(), kScrollBarIcon}});
  GroupDescendentsWith(TVUXCustomComponent::StaticClass(), TWinControl::StaticClass());
  RegisterComponentEditor<TVUXBaseLabel, TVUXLabelComponentEditor>();
  RegisterComponentEditor<TVUXInformationLabel, TVUXInfoLabelComponentEditor>();
  RegisterComponentEditor<TVUXBaseGraphicButton, TVUXBaseGraphicButtonComponentEditor>();
  RegisterComponentEditor<TVUXCustomButton, TVUXCustomButtonComponentEditor>();
  RegisterComponentEditor<TVUXDrawEdge, TVUXDrawEdgeComponentEditor>();
  RegisterComponentEditor<TVUXSimplePanel, TVUXSimplePanelComponentEditor>();
  RegisterComponentEditor<TVUXBackPanel, TVUXBackPanelComponentEditor>();
  RegisterComponentEditor<TVUXProgress, TVUXProgressComponentEditor>();
  RegisterComponentEditor<TVUXCustomButtonGroup, TVUXCustomButtonGroupComponentEditor>();
  RegisterComponentEditor<TVUXGroupBox, TVUXGroupBoxComponentEditor>();
  RegisterComponentEditor<TVUXButtonControl, TVUXButtonControlComponentEditor>();
  RegisterComponentEditor<TVUXScrollBar, TVUXScrollBarComponentEditor>();
}

}  // namespace vux::registration
