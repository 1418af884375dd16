/*
 * Lets the user pick a ready-made status bar from a list and builds it on the form being designed.
 * The dialog only yields a line number; the filler turns that number into labels or bar
 * properties. New labels are owned by the designer's root and parented to the bar, so they are
 * components of the form that show inside the bar.
 */
#include <vux/design/components/VUXStatusBarEditorDlg.h>

#include <vux/controls/labels/VUXInformationLabel.h>
#include <vux/controls/labels/VUXSimpleLabel.h>
#include <vux/controls/panels/VUXStatusBar.h>
#include <vux/platform/ide/Designer.h>
#include <vux/platform/stock/ListBox.h>

namespace vux {
namespace {

// The included text supplies the initializer, and the semicolon needs a line of its own because
// the directive takes up the whole line.
constexpr std::string_view kLayout =
#include <vux/design/components/VUXStatusBarEditorDlg.form.inc>
    ;

constexpr char kHintText[] = "HintText";
constexpr char kTimeFormat[] = "hh:mm:ss";
constexpr char kDateTimeFormat[] = "dd/mm/yy hh:mm:ss";

/// A new component of the designed form, named as the designer names them.
template <class T>
T& CreateNamed(IDesigner& designer) {
  // The root owns the component from here on, so a failed naming must free it again or a nameless
  // component would stay on the form.
  T* created = Create<T>(&designer.Root());
  try {
    created->SetName(designer.UniqueName(created->ClassName()));
  } catch (...) {
    created->Free();
    throw;
  }
  return *created;
}

}  // namespace

void TVUXStatusBarEditorDlg::Describe(TClassBuilder<Self>& type) {
  // Registers the method under the name by which a layout can refer to it.
  type.Handler("ListBoxDblClick", &Self::ListBoxDblClick);
}

TVUXStatusBarEditorDlg::TVUXStatusBarEditorDlg() : TVUXEditorDialog(kLayout) {}

TListBox& TVUXStatusBarEditorDlg::Bars() const { return Get<TListBox>("ListBox"); }

void TVUXStatusBarEditorDlg::ListBoxDblClick(TObject*) { SetModalResult(mrOk); }

void TVUXStatusBarFiller::AddInfoLabel(TVUXInfoType info, std::string_view caption, std::string_view date_time_format,
                                       bool use_standard_caption, TAlign align) const {
  auto& label = CreateNamed<TVUXInformationLabel>(*designer_);
  label.SetParent(bar_);
  label.SetAlign(align);
  label.SetAlignment(TVUXAlignment::agCenter);
  label.SetStandartCaption(use_standard_caption);
  label.Font3D().SetDisabledStyle(TVUXDisabledStyle::ds3d);
  label.Bevel().SetMode(TVUXBevelMode::bmStandard);
  label.Bevel().SetStandardStyle(TVUXBorderStyle::lsSingleLowered);
  label.SetTransparent(false);
  // Only labels with a caption of their own have their tabs set to 0.
  if (!use_standard_caption) label.SetTabs(0);
  label.SetCaption(caption);
  // The format goes in before the kind of information, so the label already has it when SetInfo
  // runs.
  if (!date_time_format.empty()) label.SetDateTimeFormat(date_time_format);
  label.SetInfo(info);
}

void TVUXStatusBarFiller::AddSimpleLabel(std::string_view caption, TAlign align) const {
  auto& label = CreateNamed<TVUXSimpleLabel>(*designer_);
  label.SetParent(bar_);
  label.Font3D().SetDisabledStyle(TVUXDisabledStyle::ds3d);
  label.SetTransparent(false);
  label.SetAlign(align);
  label.SetAlignment(TVUXAlignment::agCenter);
  if (!caption.empty()) label.SetCaption(caption);
}

void TVUXStatusBarFiller::AddPredefined(int bar) const {
  using enum TVUXInfoType;
  using enum TAlign;
  // The three lock key labels, in one fixed order, for the bars that share them.
  const auto add_lock_keys = [this](TAlign align) {
    AddInfoLabel(itNumLock, "Num:", "", false, align);
    AddInfoLabel(itScroll, "Scroll:", "", false, align);
    AddInfoLabel(itCapsLock, "Caps:", "", false, align);
  };
  switch (bar) {
    // Bars 0 and 1 differ only in the clock: 0 shows "hh:mm:ss", 1 puts "dd/mm/yy" before it.
    case 0:
    case 1:
      AddSimpleLabel(kHintText, alLeft);
      AddInfoLabel(itCurrentDateTime, "", bar == 0 ? kTimeFormat : kDateTimeFormat, false, alRight);
      add_lock_keys(alRight);
      break;
    case 2:
      // This bar gets no labels; the text is set on the bar itself.
      bar_->SetSimplePanel(true);
      bar_->SetSimpleText(kHintText);
      bar_->SetAlignment(TVUXAlignment::agCenter);
      break;
    case 3:
      add_lock_keys(alLeft);
      break;
    case 4:
      AddInfoLabel(itCurrentDateTime, "", kDateTimeFormat, false, alLeft);
      break;
    case 5:
      AddInfoLabel(itUser, "", "", true, alLeft);
      break;
    // Also taken for -1, the index of a list box without a selection, so OK with no line picked
    // inserts nothing.
    default:
      break;
  }
}

void VUXExecuteStatusBarEditor(TVUXStatusBar& bar, IDesigner& designer) {
  // Turns false once the designer is gone, which can happen while the modal dialog runs; the
  // closing report depends on it.
  const TWeakRef<IDesigner> alive(&designer);
  {
    // The inner block destroys the dialog before the change is reported.
    const TOwned dialog(Create<TVUXStatusBarEditorDlg>(nullptr));
    if (dialog->Execute()) TVUXStatusBarFiller(bar, designer).AddPredefined(dialog->Bars().ItemIndex());
  }
  if (alive) designer.Modified();
}

}  // namespace vux
