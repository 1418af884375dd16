/*
 * Builds the context menus of the dialog, hint, form, container and list components as tables of
 * verbs. Each function runs when the designer asks for the verb count, so choices and state texts
 * made in its body are fixed for that menu, while the lambdas run later, on a click, and read the
 * component afresh. Rows made by the shared maker report changes by their own rules; rows written
 * out here call Modified() themselves or report nothing. The filter editor at the end uses no
 * table and relies on the property walk of TDefaultEditor.
 */
#include <vux/design/components/VUXSystemEditors.h>

#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/core/appearance/VUXBevel.h>
#include <vux/core/appearance/VUXDateTime.h>
#include <vux/core/appearance/VUXFillObject.h>
#include <vux/core/appearance/VUXShadow.h>
#include <vux/core/application/VUXApplication.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/core/containers/VUXContainer.h>
#include <vux/core/containers/VUXContainerCtrl.h>
#include <vux/core/containers/VUXGraphicList.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/core/containers/VUXStringList.h>
#include <vux/core/containers/VUXWaveList.h>
#include <vux/design/components/VUXSectionEditorDlg.h>
#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/design/services/VUXCPPickers.h>
#include <vux/design/services/VUXEditorTexts.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/platform/ide/PropertyEditor.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/system/decorators/VUXFormFill.h>
#include <vux/system/decorators/VUXFormStyler.h>
#include <vux/system/dialogs/VUXBaseDialog.h>
#include <vux/system/dialogs/VUXBrowseDlg.h>
#include <vux/system/dialogs/VUXMessageBoxDlg.h>
#include <vux/system/hints/VUXCustomHint.h>
#include <vux/system/input/VUXMousePositioner.h>

namespace vux {
namespace {

/// An editor of the library that works on the component itself.
template <class T>
TVUXVerb ListVerb(const TVUXVerbKinds& make, std::string_view text, bool (*edit)(T&)) {
  // The maker is captured by copy, because the one passed in is gone by the time the verb runs. A
  // false answer from the editor leaves the form unmodified.
  return {std::string(text), [make, edit] {
            if (edit(static_cast<T&>(make.Component()))) make.Modified();
          }};
}

/// One of the four lists of the container control's container.
template <class T>
TVUXVerb ContainerListVerb(const TVUXVerbKinds& make, std::string_view text, T& (TVUXContainer::*list)() const,
                           bool (*edit)(T&)) {
  // The container and its list are looked up on the click, not when the menu is made. The list
  // getter comes as a member pointer, so one template serves all four lists.
  return {std::string(text), [make, list, edit] {
            const TVUXContainer& container = static_cast<TVUXContainerCtrl&>(make.Component()).Container();
            if (edit((container.*list)())) make.Modified();
          }};
}

/// The hints switch on and off through their virtual setter, published or not.
TVUXVerb HintEnabledVerb(const TVUXVerbKinds& make) {
  // The text shows the state at menu time, such as "Enabled [True]", but the action inverts the
  // state found on the click. It calls the setter directly, so it needs no published property.
  auto& hint = static_cast<TVUXCustomHint&>(make.Component());
  return make.Setting(std::string("Enabled") + std::string(BoolStr[hint.Enabled()]),
                      [&hint] { hint.SetEnabled(!hint.Enabled()); });
}

TVUXVerb OptionVerb(const TVUXVerbKinds& make, TVUXFormStyleOption option, std::string_view text) {
  // The option's ordinal is its bit number in the "Options" set.
  return make.ToggleMember("Options", Ord(option), text);
}

}  // namespace

// The maker goes unused: the demo runs whatever message box the application holds, which need not
// be the selected component. An empty slot or an object of another class makes the cast null, and
// the verb does nothing.
TVUXVerbs VUXMessageBoxVerbs(const TVUXVerbKinds&) {
  return {{"Demo", [] {
             // The newest message box component stands in the application's slot.
             auto* newest = dynamic_cast<TVUXMessageBoxDlg*>(VUXApplication().MessageBoxDlg());
             if (newest != nullptr) newest->Execute({}, "Test - Message", {0}, {}, std::nullopt, -1, -1, -1, 0);
           }}};
}

TVUXVerbs VUXDialogVerbs(const TVUXVerbKinds& make) {
  // Running the dialog reports no change; the image row does so only after a successful pick.
  return {
      {design::IDS_TESTDIALOG, [make] { static_cast<TVUXBaseDialog&>(make.Component()).Execute(); }},
      make.ImagePick("ImageList", TVUXReport::rpOnSuccess),
  };
}

TVUXVerbs VUXBrowseDlgVerbs(const TVUXVerbKinds& make) {
  // Made with Setting, so unlike the plain dialog test this one reports a change after each run,
  // whatever the dialog returned.
  return {make.Setting(design::IDS_TESTDIALOG, [make] { static_cast<TVUXBrowseDlg&>(make.Component()).Execute(); })};
}

TVUXVerbs VUXMousePosVerbs(const TVUXVerbKinds& make) {
  return {{"&Test...", [make] { static_cast<TVUXMousePositioner&>(make.Component()).Execute(); }}};
}

TVUXVerbs VUXHintVerbs(const TVUXVerbKinds& make) {
  return {make.Bevel(), make.Color(), HintEnabledVerb(make), make.Font(), make.Font3D()};
}

TVUXVerbs VUXShapeHintVerbs(const TVUXVerbKinds& make) {
  // Two colour rows: the first edits "BorderColor", the second the default property "Color".
  return {make.Color("BorderColor"),
          make.Color(),
          HintEnabledVerb(make),
          make.Font(),
          make.Font3D(),
          make.Object("Shadow", VUXCPGetShadow)};
}

TVUXVerbs VUXFormStylerVerbs(const TVUXVerbKinds& make) {
  using enum TVUXFormStyleOption;
  return {
      make.Toggle("Enabled"),
      make.Font(),
      make.Font3D(),
      OptionVerb(make, fsAdjustRect, "AdjustRect"),
      OptionVerb(make, fsUseDefaultFont, "UseDefaultFont"),
      OptionVerb(make, fsInactiveGradient, "InactiveGradient"),
      OptionVerb(make, fsDrawCaptionEvent, "DrawCaptionEvent"),
      OptionVerb(make, fsUseFormCaption, "UseFormCaption"),
  };
}

TVUXVerbs VUXFormFillVerbs(const TVUXVerbKinds& make) {
  // The class decides the first row. A TVUXFormFill gets FillObject, DefaultFill, Enabled and
  // ImageList, four rows; another component gets ImageList, DefaultFill and Enabled, three rows.
  const bool is_fill = make.Component().InheritsFrom(TVUXFormFill::StaticClass());
  TVUXVerbs verbs{
      is_fill ? make.Object("FillObject", VUXCPGetFillObject) : make.ImagePick("ImageList", TVUXReport::rpAlways),
      make.Toggle("DefaultFill"),
      make.Toggle("Enabled"),
  };
  // Added at the end so that FillObject keeps index 0. With rpAlways the pick reports a change
  // even when cancelled.
  if (is_fill) verbs.push_back(make.ImagePick("ImageList", TVUXReport::rpAlways));
  return verbs;
}

TVUXVerbs VUXFormShadowVerbs(const TVUXVerbKinds& make) {
  return {make.Object("Shadow", VUXCPGetShadow), make.Toggle("ShowInActive", "ShowInActive ")};
}

TVUXVerbs VUXContainerVerbs(const TVUXVerbKinds& make) {
  return {
      ContainerListVerb(make, "BitmapList", &TVUXContainer::BitmapList, VUXCPGetBitmapList),
      ContainerListVerb(make, "ImageList", &TVUXContainer::ImageList, VUXCPGetImageList),
      ContainerListVerb(make, "StringList", &TVUXContainer::StringList, VUXCPGetStringList),
      ContainerListVerb(make, "WaveList", &TVUXContainer::WaveList, VUXCPGetWaveList),
  };
}

TVUXVerbs VUXImageListVerbs(const TVUXVerbKinds& make) { return {ListVerb(make, "Editor", VUXCPGetImageList)}; }
TVUXVerbs VUXBitmapListVerbs(const TVUXVerbKinds& make) {
  return {ListVerb(make, "BitmapList-Editor", VUXCPGetBitmapList)};
}
TVUXVerbs VUXGraphicListVerbs(const TVUXVerbKinds& make) {
  return {ListVerb(make, "Add Graphics...", VUXCPGetGraphicList)};
}
TVUXVerbs VUXStringListVerbs(const TVUXVerbKinds& make) { return {ListVerb(make, "Editor", VUXCPGetStringList)}; }
TVUXVerbs VUXWaveListVerbs(const TVUXVerbKinds& make) { return {ListVerb(make, "Specify Wave", VUXCPGetWaveList)}; }

TVUXVerbs VUXStarterVerbs(const TVUXVerbKinds& make) {
  // The second argument changes only the menu text; the property is still found as "AutoStart".
  return {make.Toggle("AutoStart", "Autostart"), make.Object("StartTime", VUXCPGetDateTime)};
}

TVUXVerbs VUXSectionVerbs(const TVUXVerbKinds& make) {
  return {{"Section-Editor", [make] {
             auto& list_box = static_cast<TVUXListBox&>(make.Component());
             constexpr int kSections = 2;
             // Tested on the click, so the menu itself opens for any list box. One section raises
             // the exception, two are enough.
             if (list_box.SectionCount() < kSections) {
               throw Exception("One or more Sections required to start Section-Editor dialog!");
             }
             if (VUXExecuteSectionEditor(list_box, TVUXSectionEditorKind::skSectionEditor)) make.Modified();
           }}};
}

// Index 0 is the single verb. Edit() comes from TDefaultEditor, which offers the component's
// properties to EditProperty below.
void TVUXFilterComponentEditor::ExecuteVerb(int index) {
  if (index == 0) Edit();
}

void TVUXFilterComponentEditor::EditProperty(TPropertyEditor& property, bool& go_on) {
  property.Edit();
  // Ends the walk, so the first property offered is the only one edited.
  go_on = false;
}

}  // namespace vux
