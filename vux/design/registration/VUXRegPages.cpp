#include <vux/design/registration/VUXRegistration.h>

#include <vux/controls/animation/VUXAniCtrl.h>
#include <vux/controls/animation/VUXScrollText.h>
#include <vux/controls/bars/VUXCustomTrackBar.h>
#include <vux/controls/bars/VUXScrollBar.h>
#include <vux/controls/bars/VUXTrackBar.h>
#include <vux/controls/buttons/VUX3DEffectButton.h>
#include <vux/controls/buttons/VUXBaseGraphicButton.h>
#include <vux/controls/buttons/VUXButton.h>
#include <vux/controls/buttons/VUXCustomButton.h>
#include <vux/controls/buttons/VUXDockButton.h>
#include <vux/controls/buttons/VUXDockSpeedButton.h>
#include <vux/controls/buttons/VUXMMButton.h>
#include <vux/controls/buttons/VUXShapeButton.h>
#include <vux/controls/buttons/VUXSpeedButton.h>
#include <vux/controls/choices/VUXButtonControl.h>
#include <vux/controls/choices/VUXCheckBox.h>
#include <vux/controls/choices/VUXCheckGroup.h>
#include <vux/controls/choices/VUXCustomButtonGroup.h>
#include <vux/controls/choices/VUXRadioButton.h>
#include <vux/controls/choices/VUXRadioGroup.h>
#include <vux/controls/clock/VUXClock.h>
#include <vux/controls/images/VUXCustomLImage.h>
#include <vux/controls/images/VUXCustomNImage.h>
#include <vux/controls/images/VUXLImage.h>
#include <vux/controls/images/VUXNImage.h>
#include <vux/controls/labels/VUXBaseLabel.h>
#include <vux/controls/labels/VUXCustomLabelFill.h>
#include <vux/controls/labels/VUXDockLabel.h>
#include <vux/controls/labels/VUXGlyphLabel.h>
#include <vux/controls/labels/VUXGraphicLabel.h>
#include <vux/controls/labels/VUXInformationLabel.h>
#include <vux/controls/labels/VUXLEDCustomLabel.h>
#include <vux/controls/labels/VUXLEDLabel.h>
#include <vux/controls/labels/VUXLabel.h>
#include <vux/controls/labels/VUXLabelFill.h>
#include <vux/controls/labels/VUXSimpleLabel.h>
#include <vux/controls/meters/VUXProgress.h>
#include <vux/controls/meters/VUXProgressFill.h>
#include <vux/controls/panels/VUXBackPanel.h>
#include <vux/controls/panels/VUXGroupBox.h>
#include <vux/controls/panels/VUXPanelFill.h>
#include <vux/controls/panels/VUXScrollBox.h>
#include <vux/controls/panels/VUXSimplePanel.h>
#include <vux/controls/panels/VUXStaticText.h>
#include <vux/controls/panels/VUXStatusBar.h>
#include <vux/controls/shapes/VUXBaseShape.h>
#include <vux/controls/shapes/VUXDrawEdge.h>
#include <vux/controls/shapes/VUXFill.h>
#include <vux/controls/shapes/VUXRepeatedShape.h>
#include <vux/controls/shapes/VUXShadowFill.h>
#include <vux/controls/shapes/VUXShapeControl.h>
#include <vux/controls/shapes/VUXTechnicalLine.h>
#include <vux/core/appearance/VUXLED.h>
#include <vux/core/base/VUXCustomComponent.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/core/containers/VUXContainerCtrl.h>
#include <vux/core/containers/VUXGraphicList.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/core/containers/VUXImageListConnector.h>
#include <vux/core/containers/VUXStringList.h>
#include <vux/core/containers/VUXWaveList.h>
#include <vux/core/sound/VUXWaveComp.h>
#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/core/timers/VUXHiTimer.h>
#include <vux/core/timers/VUXTimerPool.h>
#include <vux/design/components/VUXAssistComponentEditor.h>
#include <vux/design/components/VUXExtendedEditors.h>
#include <vux/design/components/VUXFormComponentEditor.h>
#include <vux/design/components/VUXHideNonVCfrm.h>
#include <vux/design/components/VUXStandardEditors.h>
#include <vux/design/components/VUXSystemEditors.h>
#include <vux/design/properties/VUXAppearanceProperties.h>
#include <vux/design/registration/VUXPages.h>
#include <vux/editlist/browse/VUXBrowseEdit.h>
#include <vux/editlist/browse/VUXColorEdit.h>
#include <vux/editlist/browse/VUXFileOpenEdit.h>
#include <vux/editlist/browse/VUXFileSaveEdit.h>
#include <vux/editlist/combos/VUXComboBox.h>
#include <vux/editlist/edits/VUXButtonPanel.h>
#include <vux/editlist/edits/VUXEdit.h>
#include <vux/editlist/engine/VUXBaseEdit.h>
#include <vux/editlist/lists/VUXCustomListBox.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/editlist/masked/VUXMaskEdit.h>
#include <vux/editlist/memo/VUXCustomMemo.h>
#include <vux/editlist/memo/VUXMemo.h>
#include <vux/editlist/pickers/VUXColorPickers.h>
#include <vux/editlist/pickers/VUXDriveComboBox.h>
#include <vux/editlist/pickers/VUXFontPickers.h>
#include <vux/editlist/pickers/VUXFontSizeComboBox.h>
#include <vux/editlist/pickers/VUXImageComboBox.h>
#include <vux/editlist/pickers/VUXImageListBox.h>
#include <vux/editlist/pickers/VUXPrinterComboBox.h>
#include <vux/editlist/spin/VUXSpinEdit.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/windowing/WinControl.h>
#include <vux/system/application/VUXApplicationCtrl.h>
#include <vux/system/application/VUXOneInstance.h>
#include <vux/system/application/VUXStopWatch.h>
#include <vux/system/containers/VUXAssist.h>
#include <vux/system/containers/VUXAssistPage.h>
#include <vux/system/containers/VUXFormDisplay.h>
#include <vux/system/containers/VUXFormTabControl.h>
#include <vux/system/decorators/VUXBack.h>
#include <vux/system/decorators/VUXCustomFormFill.h>
#include <vux/system/decorators/VUXForm.h>
#include <vux/system/decorators/VUXFormFill.h>
#include <vux/system/decorators/VUXFormShadow.h>
#include <vux/system/decorators/VUXFormStyler.h>
#include <vux/system/designtime/VUXHideNonVC.h>
#include <vux/system/dialogs/VUXAboutDlg.h>
#include <vux/system/dialogs/VUXBaseDialog.h>
#include <vux/system/dialogs/VUXBrowseDlg.h>
#include <vux/system/dialogs/VUXDirDlg.h>
#include <vux/system/dialogs/VUXMessageBoxDlg.h>
#include <vux/system/dialogs/VUXTipDlg.h>
#include <vux/system/dialogs/VUXWindowListDlg.h>
#include <vux/system/hints/VUXCustomShapeHint.h>
#include <vux/system/hints/VUXHint.h>
#include <vux/system/hints/VUXMessageHint.h>
#include <vux/system/hints/VUXShapeHint.h>
#include <vux/system/input/VUXGlobalHotKey.h>
#include <vux/system/input/VUXMouseFencer.h>
#include <vux/system/input/VUXMousePositioner.h>
#include <vux/system/process/VUXStarter.h>
#include <vux/system/recent/VUXMRUList.h>
#include <vux/system/shell/VUXFMDrop.h>
#include <vux/system/shell/VUXTrayIcon.h>
#include <vux/system/sysinfo/VUXSysInfo.h>

namespace vux::registration {
namespace {

#include <vux/design/registration/icons/3DEffectButton.xpm>
#include <vux/design/registration/icons/AboutDlg.xpm>
#include <vux/design/registration/icons/AniCtrl.xpm>
#include <vux/design/registration/icons/ApplicationCtrl.xpm>
#include <vux/design/registration/icons/Assist.xpm>
#include <vux/design/registration/icons/Back.xpm>
#include <vux/design/registration/icons/BackPanel.xpm>
#include <vux/design/registration/icons/BitmapList.xpm>
#include <vux/design/registration/icons/BrowseDlg.xpm>
#include <vux/design/registration/icons/BrowseEdit.xpm>
#include <vux/design/registration/icons/Button.xpm>
#include <vux/design/registration/icons/ButtonPanel.xpm>
#include <vux/design/registration/icons/CheckBox.xpm>
#include <vux/design/registration/icons/CheckGroup.xpm>
#include <vux/design/registration/icons/Clock.xpm>
#include <vux/design/registration/icons/ColorComboBox.xpm>
#include <vux/design/registration/icons/ColorEdit.xpm>
#include <vux/design/registration/icons/ComboBox.xpm>
#include <vux/design/registration/icons/ContainerCtrl.xpm>
#include <vux/design/registration/icons/DirDlg.xpm>
#include <vux/design/registration/icons/DockButton.xpm>
#include <vux/design/registration/icons/DockLabel.xpm>
#include <vux/design/registration/icons/DockSpeedButton.xpm>
#include <vux/design/registration/icons/DrawEdge.xpm>
#include <vux/design/registration/icons/DriveComboBox.xpm>
#include <vux/design/registration/icons/Edit.xpm>
#include <vux/design/registration/icons/FMDrop.xpm>
#include <vux/design/registration/icons/FileOpenEdit.xpm>
#include <vux/design/registration/icons/FileSaveEdit.xpm>
#include <vux/design/registration/icons/Fill.xpm>
#include <vux/design/registration/icons/FontComboBox.xpm>
#include <vux/design/registration/icons/FontSizeComboBox.xpm>
#include <vux/design/registration/icons/Form.xpm>
#include <vux/design/registration/icons/FormDisplay.xpm>
#include <vux/design/registration/icons/FormFill.xpm>
#include <vux/design/registration/icons/FormShadow.xpm>
#include <vux/design/registration/icons/FormStyler.xpm>
#include <vux/design/registration/icons/FormTabControl.xpm>
#include <vux/design/registration/icons/GlobalHotKey.xpm>
#include <vux/design/registration/icons/GlyphLabel.xpm>
#include <vux/design/registration/icons/GraphicLabel.xpm>
#include <vux/design/registration/icons/GroupBox.xpm>
#include <vux/design/registration/icons/HiTimer.xpm>
#include <vux/design/registration/icons/HideNonVC.xpm>
#include <vux/design/registration/icons/Hint.xpm>
#include <vux/design/registration/icons/ImageComboBox.xpm>
#include <vux/design/registration/icons/ImageList.xpm>
#include <vux/design/registration/icons/ImageListBox.xpm>
#include <vux/design/registration/icons/ImageListConnector.xpm>
#include <vux/design/registration/icons/InformationLabel.xpm>
#include <vux/design/registration/icons/IniCtrl.xpm>
#include <vux/design/registration/icons/LEDLabel.xpm>
#include <vux/design/registration/icons/LImage.xpm>
#include <vux/design/registration/icons/Label.xpm>
#include <vux/design/registration/icons/LabelFill.xpm>
#include <vux/design/registration/icons/ListBox.xpm>
#include <vux/design/registration/icons/MMButton.xpm>
#include <vux/design/registration/icons/MRUList.xpm>
#include <vux/design/registration/icons/MaskEdit.xpm>
#include <vux/design/registration/icons/Memo.xpm>
#include <vux/design/registration/icons/MessageBoxDlg.xpm>
#include <vux/design/registration/icons/MessageHint.xpm>
#include <vux/design/registration/icons/MouseFencer.xpm>
#include <vux/design/registration/icons/MousePositioner.xpm>
#include <vux/design/registration/icons/NImage.xpm>
#include <vux/design/registration/icons/OneInstance.xpm>
#include <vux/design/registration/icons/PanelFill.xpm>
#include <vux/design/registration/icons/PrinterComboBox.xpm>
#include <vux/design/registration/icons/Progress.xpm>
#include <vux/design/registration/icons/ProgressFill.xpm>
#include <vux/design/registration/icons/RadioButton.xpm>
#include <vux/design/registration/icons/RadioGroup.xpm>
#include <vux/design/registration/icons/RepeatedShape.xpm>
#include <vux/design/registration/icons/ScrollBar.xpm>
#include <vux/design/registration/icons/ScrollBox.xpm>
#include <vux/design/registration/icons/ScrollText.xpm>
#include <vux/design/registration/icons/ShadowFill.xpm>
#include <vux/design/registration/icons/ShapeButton.xpm>
#include <vux/design/registration/icons/ShapeControl.xpm>
#include <vux/design/registration/icons/ShapeHint.xpm>
#include <vux/design/registration/icons/SimpleLabel.xpm>
#include <vux/design/registration/icons/SimplePanel.xpm>
#include <vux/design/registration/icons/SpeedButton.xpm>
#include <vux/design/registration/icons/SpinEdit.xpm>
#include <vux/design/registration/icons/Starter.xpm>
#include <vux/design/registration/icons/StaticText.xpm>
#include <vux/design/registration/icons/StatusBar.xpm>
#include <vux/design/registration/icons/StopWatch.xpm>
#include <vux/design/registration/icons/StringList.xpm>
#include <vux/design/registration/icons/SysInfo.xpm>
#include <vux/design/registration/icons/TechnicalLine.xpm>
#include <vux/design/registration/icons/TimerPool.xpm>
#include <vux/design/registration/icons/TipDlg.xpm>
#include <vux/design/registration/icons/TrackBar.xpm>
#include <vux/design/registration/icons/TrayIcon.xpm>
#include <vux/design/registration/icons/WaveComp.xpm>
#include <vux/design/registration/icons/WaveList.xpm>
#include <vux/design/registration/icons/WindowListDlg.xpm>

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

void RegisterEditPage() {
  RegisterComponents(CTRL_EDIT, {{TClass::Of<TVUXEdit>(), kEditIcon},
                                 {TClass::Of<TVUXMemo>(), kMemoIcon},
                                 {TClass::Of<TVUXMaskEdit>(), kMaskEditIcon},
                                 {TClass::Of<TVUXSpinEdit>(), kSpinEditIcon},
                                 {TClass::Of<TVUXBrowseEdit>(), kBrowseEditIcon},
                                 {TClass::Of<TVUXColorEdit>(), kColorEditIcon},
                                 {TClass::Of<TVUXFileOpenEdit>(), kFileOpenEditIcon},
                                 {TClass::Of<TVUXFileSaveEdit>(), kFileSaveEditIcon}});
  RegisterComponentEditor<TVUXBaseEdit, TVUXEditComponentEditor>();
  RegisterComponentEditor<TVUXCustomMemo, TVUXMemoComponentEditor>();
}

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

void RegisterDialogPage() {
  RegisterComponents(CTRL_DIALOG, {{TClass::Of<TVUXAboutDlg>(), kAboutDlgIcon},
                                   {TClass::Of<TVUXBrowseDlg>(), kBrowseDlgIcon},
                                   {TClass::Of<TVUXDirDlg>(), kDirDlgIcon},
                                   {TClass::Of<TVUXTipDlg>(), kTipDlgIcon},
                                   {TClass::Of<TVUXWindowListDlg>(), kWindowListDlgIcon},
                                   {TClass::Of<TVUXMessageBoxDlg>(), kMessageBoxDlgIcon}});
  RegisterComponentEditor<TVUXMessageBoxDlg, TVUXMessageBoxComponentEditor>();
  RegisterComponentEditor<TVUXBaseDialog, TVUXDlgEditor>();
  RegisterComponentEditor<TVUXBrowseDlg, TVUXBrowseDlgEditor>();
}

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

void RegisterMultimediaPage() {
  RegisterComponents(CTRL_MULTIMEDIA, {{TClass::Of<TVUXLabelFill>(), kLabelFillIcon},
                                       {TClass::Of<TVUXGraphicLabel>(), kGraphicLabelIcon},
                                       {TClass::Of<TVUXScrollText>(), kScrollTextIcon},
                                       {TClass::Of<TVUXMMButton>(), kMMButtonIcon},
                                       {TClass::Of<TVUXShapeButton>(), kShapeButtonIcon},
                                       {TClass::Of<TVUX3DEffectButton>(), k3DEffectButtonIcon},
                                       {TClass::Of<TVUXHiTimer>(), kHiTimerIcon},
                                       {TClass::Of<TVUXWaveComp>(), kWaveCompIcon},
                                       {TClass::Of<TVUXShapeControl>(), kShapeControlIcon},
                                       {TClass::Of<TVUXRepeatedShape>(), kRepeatedShapeIcon},
                                       {TClass::Of<TVUXAniCtrl>(), kAniCtrlIcon}});
  RegisterComponentEditor<TVUXCustomLabelFill, TVUXLabelFillComponentEditor>();
  RegisterComponentEditor<TVUXGraphicLabel, TVUXGraphicLabelComponentEditor>();
  RegisterComponentEditor<TVUXBaseShape, TVUXCustomShapeComponentEditor>();
  RegisterComponentEditor<TVUXWaveComp, TVUXWaveEditor>();
  RegisterComponentEditor<TVUXScrollText, TVUXScrollTextComponentEditor>();
}

void RegisterFormPage() {
  RegisterComponents(CTRL_FORM, {{TClass::Of<TVUXForm>(), kFormIcon},
                                 {TClass::Of<TVUXBack>(), kBackIcon},
                                 {TClass::Of<TVUXFormFill>(), kFormFillIcon},
                                 {TClass::Of<TVUXFormShadow>(), kFormShadowIcon},
                                 {TClass::Of<TVUXFormStyler>(), kFormStylerIcon}});
  RegisterComponentEditor<TVUXForm, TVUXFormComponentEditor>();
  RegisterComponentEditor<TVUXFormStyler, TVUXFormStylerComponentEditor>();
  RegisterComponentEditor<TVUXCustomFormFill, TVUXFormFillComponentEditor>();
  RegisterComponentEditor<TVUXFormShadow, TVUXShadowComponentEditor>();
}

void RegisterContainerPage() {
  RegisterComponents(CTRL_CONTAINER, {{TClass::Of<TVUXContainerCtrl>(), kContainerCtrlIcon},
                                      {TClass::Of<TVUXBitmapList>(), kBitmapListIcon},
                                      {TClass::Of<TVUXImageList>(), kImageListIcon},
                                      {TClass::Of<TVUXImageListConnector>(), kImageListConnectorIcon},
                                      {TClass::Of<TVUXStringList>(), kStringListIcon},
                                      {TClass::Of<TVUXWaveList>(), kWaveListIcon}});
  RegisterComponentEditor<TVUXContainerCtrl, TVUXContainerComponentEditor>();
  RegisterComponentEditor<TVUXImageList, TVUXImageListEditor>();
  RegisterComponentEditor<TVUXBitmapList, TVUXBitmapListEditor>();
  RegisterComponentEditor<TVUXGraphicList, TVUXGraphicListEditor>();
  RegisterComponentEditor<TVUXStringList, TVUXStringListEditor>();
  RegisterComponentEditor<TVUXWaveList, TVUXWaveListEditor>();
}

void RegisterShellPage() {
  RegisterComponents(CTRL_SHELL, {{TClass::Of<TVUXStarter>(), kStarterIcon}});
  RegisterComponentEditor<TVUXStarter, TVUXStarterEditor>();
}

void RegisterListPage() {
  RegisterComponents(CTRL_LIST, {{TClass::Of<TVUXListBox>(), kListBoxIcon},
                                 {TClass::Of<TVUXImageListBox>(), kImageListBoxIcon},
                                 {TClass::Of<TVUXComboBox>(), kComboBoxIcon},
                                 {TClass::Of<TVUXImageComboBox>(), kImageComboBoxIcon},
                                 {TClass::Of<TVUXColorComboBox>(), kColorComboBoxIcon},
                                 {TClass::Of<TVUXFontComboBox>(), kFontComboBoxIcon},
                                 {TClass::Of<TVUXFontSizeComboBox>(), kFontSizeComboBoxIcon},
                                 {TClass::Of<TVUXPrinterComboBox>(), kPrinterComboBoxIcon},
                                 {TClass::Of<TVUXDriveComboBox>(), kDriveComboBoxIcon}});
  RegisterComponentEditor<TVUXColorComboBox, TVUXColorComboBoxComponentEditor>();
  RegisterComponentEditor<TVUXFontComboBox, TVUXFontComboBoxComponentEditor>();
  RegisterComponentEditor<TVUXImageComboBox, TVUXImageComboBoxComponentEditor>();
  RegisterComponentEditor<TVUXImageListBox, TVUXImageListBoxComponentEditor>();
  RegisterComponentEditor<TVUXCustomListBox, TVUXCustomListBoxComponentEditor>();
  RegisterComponentEditor<TVUXListBox, TVUXListBoxComponentEditor>();
}

}  // namespace vux::registration
