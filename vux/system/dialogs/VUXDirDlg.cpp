/*
 * Lets the user pick a directory on a modal form that each ExecuteEnh builds anew from the
 * component's properties. The directory list holds the state: the drive box and the button for new
 * folders both act on it, and the result is read from it. ExecuteEnh stores that result in Path
 * only after OK, and GetDir wraps the whole run for a caller's own string.
 */
#include <vux/controls/labels/VUXSimpleLabel.h>
#include <vux/core/base/VUXConst.h>
#include <vux/core/routines/VUXPaths.h>
#include <vux/core/text/VUXStrings.h>
#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/stock/Dialogs.h>
#include <vux/platform/stock/DirectoryListBox.h>
#include <vux/platform/stock/DriveComboBox.h>
#include <vux/platform/stock/Label.h>
#include <vux/system/dialogs/VUXDialogForm.h>
#include <vux/system/dialogs/VUXDirDlg.h>

#include <algorithm>

namespace vux {

namespace {

constexpr int kPromptPathLength = 36;
/// The least room between the "Path:" label and the folder beside it, where a wide font pushes the folder aside.
constexpr int kLabelGap = 4;

constexpr TRect ButtonAt(int top) { return Bounds(302, top, 86, 24); }

class TDirForm : public TVUXDialogForm {
 public:
  explicit TDirForm(TVUXDirDlg& dialog) : TVUXDialogForm(-12), dialog_(&dialog) {
    list_.SetItemHeight(17);
    // The list's height holds 13 and a fraction of its rows; the system fits it to the whole ones, so that the last
    // folder is never cut in half.
    list_.SetIntegralHeight(true);
    drives_.OnChange = {this, &TDirForm::DriveChange};
    new_button_.SetVisible(dialog.AllowNewDir());
    new_button_.OnClick = {this, &TDirForm::NewFolderClick};
    // Made before the folder's label, which needs to know how far this caption reaches in the
    // current font.
    const TControl& path_label = AddLabel<TVUXSimpleLabel>({6, 5}, IDS_DIRPATH, list_);
    AddLabel<TLabel>({8, 253}, IDS_DIRDRIVE, drives_);
    AddDirectoryLabel(dialog.ShowLabelDir(), path_label.BoundsRect().right + kLabelGap);
    SetActiveControl(&list_);
    Open(dialog.InitialDir().empty() ? dialog.Path() : dialog.InitialDir());
    drives_.HandleNeeded();  // which settles its height
    // Reads the final height of the drive box, so it has to follow HandleNeeded. The width comes
    // to 302 + 86 + 7 = 395.
    FitClient(ok_button_, drives_.BoundsRect().bottom + 6);
  }

  const std::string& Directory() const { return list_.Directory(); }

  // The order decides which line of Hints each control gets. It is not the tab order.
  std::vector<TControl*> HintedControls() const override {
    return {&ok_button_, &custom_button_, &cancel_button_, &list_, &drives_, &new_button_};
  }

 private:
  template <class Label>
  Label& AddLabel(TPoint at, std::string_view caption, TWinControl& target) {
    auto& label = Add<Label>({at, TSize()});
    label.SetTransparent(true);
    label.SetCaption(caption);
    label.SetFocusControl(&target);
    return label;
  }

  /// The folder keeps its right edge, and gives way on the left to a "Path:" that reaches `least_left`.
  void AddDirectoryLabel(bool visible, int least_left) {
    // The place runs from 35 to 221. A "Path:" that ends at 40 asks for 44, which leaves the
    // folder 177 wide; one that ends at 31 or less changes nothing.
    constexpr TRect kPlace = Bounds(35, 5, 186, 13);
    const int left = std::max<int>(kPlace.left, least_left);
    auto& label = Add<TLabel>({left, kPlace.top, kPlace.right, kPlace.bottom});
    label.SetAutoSize(false);
    // A folder name may contain '&', which would otherwise vanish and underline the next letter.
    label.SetShowAccelChar(false);
    label.SetTransparent(true);
    label.Font().SetColor(clNavy);
    label.SetVisible(visible);
    list_.SetDirLabel(&label);
  }

  void Open(std::string_view directory) {
    if (!DirectoryExists(directory)) return;
    list_.SetDirectory(directory);
    if (list_.Drive() != '\0') drives_.SetDrive(list_.Drive());
  }

  void DriveChange(TObject*) {
    try {
      // The list moves first. If that throws, the box is set back to the list's drive, so that
      // both name the same one.
      list_.SetDrive(drives_.Drive());
    } catch (const Exception&) {
      drives_.SetDrive(list_.Drive());  // the chosen one is not ready
    }
  }

  void NewFolderClick(TObject*) {
    // Without a selected row there is no prompt. The new folder goes into Directory(), whichever
    // row is selected.
    if (!list_.HasItem(list_.ItemIndex())) return;
    std::string title = IDS_NEWPATH;
    // The button's caption serves as the title, where '&' marks no shortcut key. "&New" becomes "
    // New", and the trimming makes it "New".
    std::ranges::replace(title, '&', ' ');
    std::string name;
    const std::string prompt = "Name: (" + VUXShrunkFileName(Directory(), kPromptPathLength) + ")";
    if (!InputQuery(VUXTrim(title), prompt, name) || VUXEmpty(name)) return;

    const std::string path = VUXSlashAdd(Directory()) + name;
    // Makes one level only, and fails as well if the name is taken. After a success the list
    // stands in the new folder, so that OK chooses it.
    if (CreateDirectoryA(path.c_str(), nullptr)) return list_.SetDirectory(path);
    // The component may have been freed while the prompt was open, so the weak reference is tested
    // before its handler is called.
    if (dialog_ && dialog_->OnFolderError) return dialog_->OnFolderError(dialog_);
    MessageDlg("IO-Error!\rCould not create folder.", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
  }

  TWeakRef<TVUXDirDlg> dialog_;
  // These initialisers create and place the controls before the constructor's body uses them, and
  // their order is the tab order.
  TDirectoryListBox& list_ = Add<TDirectoryListBox>(Bounds(6, 20, 290, 229));
  TDriveComboBox& drives_ = Add<TDriveComboBox>(Bounds(6, 267, 290, 19));
  TVUXButton& ok_button_ = AddOKButton(ButtonAt(20));
  TVUXButton& cancel_button_ = AddCancelButton(ButtonAt(47));
  TVUXButton& custom_button_ = Put(CustomButton(), ButtonAt(81));
  TVUXButton& new_button_ = AddButton(ButtonAt(225), IDS_NEWPATH);
};

std::string InCase(std::string_view text, TVUXCharCase char_case) {
  if (char_case == TVUXCharCase::ccNormal) return std::string(text);
  return char_case == TVUXCharCase::ccLowerCase ? AnsiLowerCase(text) : AnsiUpperCase(text);
}

}  // namespace

void TVUXDirDlg::Describe(TClassBuilder<Self>& type) {
  type.Publish(kDialogProperties);
  type.Publish("AllowNewDir", &Self::AllowNewDir, &Self::SetAllowNewDir).Default(false);
  type.Publish("CharCase", &Self::CharCase, &Self::SetCharCase).Default(TVUXCharCase::ccNormal);
  type.Publish("InitialDir", &Self::InitialDir, &Self::SetInitialDir).Default("");
  // The result of a run is not saved with the form; InitialDir is the lasting setting.
  type.Publish("Path", &Self::Path, &Self::SetPath).Stored(false);
  type.Publish("ShowLabelDir", &Self::ShowLabelDir, &Self::SetShowLabelDir).Default(false);
  type.Publish("OnFolderError", &Self::OnFolderError);
}

bool TVUXDirDlg::ExecuteEnh(TForm* form) {
  const TLifeGuard alive(this);
  const auto dialog = CreateOwned<TDirForm>(nullptr, *this);
  // Handlers that run while the form is open may free this component. The guard is asked after the
  // modal loop and before a member is touched.
  if (BaseExecute(*dialog, form, IDS_DIRCAPTION) != mrOk || !alive) return false;
  path_ = InCase(dialog->Directory(), char_case_);
  return true;
}

// A cancelled run leaves `dir` alone, but CaptionTitle and Path keep the values set here. If
// InitialDir is not empty, the form opens there and not at `dir`.
bool TVUXDirDlg::GetDir(std::string_view caption, std::string& dir) {
  SetCaptionTitle(caption);
  path_ = dir;
  if (!Execute()) return false;
  dir = path_;
  return true;
}

}  // namespace vux
