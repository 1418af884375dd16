#include <vux/design/registration/VUXRegistration.h>

#include <vux/controls/ControlsClasses.h>
#include <vux/controls/bars/VUXScrollBarObject.h>
#include <vux/controls/base/VUXControl.h>
#include <vux/controls/base/VUXCustomControl.h>
#include <vux/controls/buttons/VUXButtonBase.h>
#include <vux/controls/labels/VUXInformationLabel.h>
#include <vux/controls/panels/VUXCustomGroupBox.h>
#include <vux/core/CoreClasses.h>
#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/core/appearance/VUXBevel.h>
#include <vux/core/appearance/VUXBitmapEffectObject.h>
#include <vux/core/appearance/VUXDateTime.h>
#include <vux/core/appearance/VUXFillObject.h>
#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/base/VUXButtonStyles.h>
#include <vux/core/base/VUXCustomComponent.h>
#include <vux/core/base/VUXPropertyTypes.h>
#include <vux/core/containers/VUXCustomImageList.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/core/sound/VUXWave.h>
#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/design/properties/VUXAppearanceProperties.h>
#include <vux/design/properties/VUXMediaProperties.h>
#include <vux/design/properties/VUXReferenceProperties.h>
#include <vux/design/properties/VUXTextProperties.h>
#include <vux/editlist/EditListClasses.h>
#include <vux/editlist/edits/VUXButtonPanel.h>
#include <vux/editlist/edits/VUXCustomEdit.h>
#include <vux/editlist/edits/VUXSpecialButtons.h>
#include <vux/editlist/engine/VUXBaseEdit.h>
#include <vux/editlist/masked/VUXCustomMaskEdit.h>
#include <vux/editlist/memo/VUXCustomMemo.h>
#include <vux/editlist/memo/VUXMemoStrings.h>
#include <vux/platform/PlatformClasses.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/ide/ValueProperties.h>
#include <vux/platform/runtime/ClassRegistry.h>
#include <vux/system/SystemClasses.h>
#include <vux/system/application/VUXApplicationCtrl.h>
#include <vux/system/containers/VUXAssistPage.h>

namespace vux::registration {
namespace {

constexpr char kLibraryCategory[] = "Wexolan";
constexpr char kVisualCategory[] = "Visual";
constexpr char kLinkageCategory[] = "Linkage";
constexpr char kInputCategory[] = "Input";
constexpr char kLayoutCategory[] = "Layout";

void RegisterCategories() {
  for (const char* name : {"FillObject", "BackFX", "Bevel", "FontFX", "Font3D", "ListIndex"}) {
    RegisterPropertyInCategory(kVisualCategory, name);
  }
  RegisterPropertiesInCategory(
      kLibraryCategory,
      {TypeOf<TVUXFillObject>(), TypeOf<TVUXBitmapEffectObject>(), "BackFXPass", TypeOf<TVUXBevel>(),
       TypeOf<TVUXFxCaption>(), TypeOf<TVUX3DCaption>(), TypeOf<TVUXScrollBarObject>(), TypeOf<TVUXSpecialButtons>(),
       TypeOf<TVUXUserButtonStyle>(), TypeOf<TVUXIniUse>(), TypeOf<TVUXIniCtrl>()});
  RegisterPropertyInCategory(kVisualCategory, TypeOf<TVUXUserButtonStyle>());
  RegisterPropertyInCategory(kLinkageCategory, "ImageList");
  RegisterPropertiesInCategory(kLibraryCategory, TVUXCustomControl::StaticClass(),
                               {"Transparent", "Flat", "SupportXP", "ImageList", "ListIndex", "ImageIndex", "About",
                                "OnMouseEnter", "OnMouseExit", "OnAfterEnter", "OnAfterExit"});
  RegisterPropertiesInCategory(kLibraryCategory, TVUXControl::StaticClass(),
                               {"About", "OnBoundsChange", "OnMouseEnter", "OnMouseExit"});
  RegisterPropertiesInCategory(kLibraryCategory, TVUXCustomGroupBox::StaticClass(),
                               {"Alignment", "Transparent", "CaptionOffset", "CaptionParentFont"});
  RegisterPropertiesInCategory(kLibraryCategory, TVUXBaseEdit::StaticClass(),
                               {"FocusOnMouseAbove", "AutoSelect", "AutoComplete", "Caret", "Alignment",
                                "HighlightBack", "HighlightText", "AskForLoop"});
  RegisterPropertiesInCategory(kInputCategory, TVUXBaseEdit::StaticClass(),
                               {"CharCase", "PasswordChar", "OEMConvert", "MaxLength"});
  RegisterPropertyInCategory(kLinkageCategory, TVUXBaseEdit::StaticClass(), "AutoComplete");
  RegisterPropertiesInCategory(
      kLibraryCategory, TVUXCustomEdit::StaticClass(),
      {"CustomButtonWidth", "OnCursorPosChanged", "OnTextChangedAt", "OnChange", "OnModified"});
  RegisterPropertiesInCategory(kLibraryCategory, TVUXCustomMemo::StaticClass(),
                               {"OnMarginRowPaint", "OnCurrentRowChanged", "OnRowCountChanged", "Margin"});
  RegisterPropertiesInCategory(kLayoutCategory, TVUXButtonPanel::StaticClass(), {"ButtonWidth", "ButtonHeight"});
}

void RegisterBoundEditors() {
  RegisterPropertyEditor<TVUXDateTimeFormatProperty>(TypeOf<std::string>(), &TVUXInformationLabel::StaticClass(),
                                                     "DateTimeFormat");
  RegisterPropertyEditor<TVUXTextAndGlyphProperty>(TypeOf<TVUXGlyphTextLayout>());
  RegisterPropertyEditor<TVUXButtonLayoutProperty>(TypeOf<TVUXButtonLayout>());
  RegisterPropertyEditor<TVUXCustomImageListProperty>(TypeOf<TVUXCustomImageList>());
  RegisterPropertyEditor<TVUXImageListProperty>(TypeOf<TVUXImageList>());
  RegisterPropertyEditor<TVUXWaveProperty>(TypeOf<TVUXWave>());
  RegisterPropertyEditor<TVUXAboutVarProperty>(kAboutType);
  RegisterPropertyEditor<TVUXBevelProperty>(TypeOf<TVUXBevel>());
  RegisterPropertyEditor<TVUX3DProperty>(TypeOf<TVUX3DCaption>());
  RegisterPropertyEditor<TVUXFxProperty>(TypeOf<TVUXFxCaption>());
  RegisterPropertyEditor<TVUXBitmapFXObjectProperty>(TypeOf<TVUXBitmapEffectObject>());
  RegisterPropertyEditor<TVUXAlphaObjectProperty>(TypeOf<TVUXAlphaObject>());
  RegisterPropertyEditor<TVUXSmallBarProperty>(TypeOf<TVUXSmallBar>());
  RegisterPropertyEditor<TVUXGradientProperty>(TypeOf<TVUXGradient>());
  RegisterPropertyEditor<TVUXShadowProperty>(TypeOf<TVUXShadow>());
  RegisterPropertyEditor<TVUXShapeFillProperty>(TypeOf<TVUXShapeFill>());
  RegisterPropertyEditor<TVUXFillObjectProperty>(TypeOf<TVUXFillObject>());
  RegisterPropertyEditor<TVUXPointListProperty>(TypeOf<TVUXPointList>());
  RegisterPropertyEditor<TVUXMaskProperty>(TypeOf<std::string>(), &TVUXCustomMaskEdit::StaticClass(), "Mask");
  RegisterPropertyEditor<TVUXMemoLinesProperty>(TypeOf<TVUXMemoStrings>(), &TVUXCustomMemo::StaticClass(), "Lines");
  RegisterPropertyEditor<TVUXTransparentProperty>(TypeOf<TVUXTransparent>());
  RegisterPropertyEditor<TVUXCaptionProperty>(TypeOf<TVUXCaption>());
  RegisterPropertyEditor<TVUXHelpFileNameProperty>(kFileNameType, &TVUXApplicationCtrl::StaticClass(), "HelpFile");
  RegisterPropertyEditor<TVUXDateTimeProperty>(TypeOf<TVUXDateTime>());
  RegisterPropertyEditor<TVUXButtonFaceProperty>(TypeOf<TVUXButtonFace>());
  RegisterPropertyEditor<TVUXSimpleBevelProperty>(TypeOf<TVUXSimpleBevel>());
  RegisterPropertyEditor<TVUXShapeProperty>(TypeOf<TVUXShapeType>());
  RegisterPropertyEditor<TVUXTeethProperty>(TypeOf<TVUXTeeth>());
}

}  // namespace

void RegisterPropertyEditors() {
  RegisterCategories();
  RegisterBoundEditors();
}

void RegisterStreamedClasses() {
  // A form may hold any class of the library, also those that no palette page offers.
  RegisterPlatformClasses();
  RegisterCoreClasses();
  RegisterControlsClasses();
  RegisterSystemClasses();
  RegisterEditListClasses();
  RegisterClasses<TVUXAssistPage>();
}

}  // namespace vux::registration
