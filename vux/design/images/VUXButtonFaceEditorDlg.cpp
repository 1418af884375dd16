/*
 * Edits a table that gives each button state a picture, as a pair of list and image index into the
 * button's image list. The rows of the list box hold no data: a row's number is the state, and
 * DrawState draws it from faces_. Each edit changes faces_ and then calls Refresh to rebuild the
 * rows. VUXCPGetButtonFaceMM hands in the image list and the table before the dialog runs, and the
 * button gets the table back only after OK.
 */
#include <vux/design/images/VUXButtonFaceEditorDlg.h>

#include <vux/controls/buttons/VUXCustomMMButton.h>
#include <vux/core/containers/VUXCustomImageList.h>
#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/Dialogs.h>
#include <vux/platform/windowing/Application.h>

#include <algorithm>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/images/VUXButtonFaceEditorDlg.form.inc>
    ;

using enum TVUXButtonState;

// Limits the height of a row. A picture 64 high gives rows of at most 40, and DrawState then draws
// it with kFitFlags.
constexpr int kTallestLine = 40;
/// What "ClearPicture" and "ClearAll" leave: a pair that the button takes for "no picture of its own".
constexpr TVUXButtonFaceIndex kCleared = VUXFaceIndex(0, 1);
constexpr TVUXDrawFlags kFitFlags{TVUXDrawFlag::dsfStretch, TVUXDrawFlag::dsfKeepHeight, TVUXDrawFlag::dsfKeepWidth};

constexpr TEnumArray<TVUXButtonState, std::string_view> kStateNames = {
    "bsUp",         "bsDisabledUp",   "bsMouseOver",    "bsOptionSet", "bsDown",
    "(bsDragOver)", "bsDropDownOpen", "bsDisabledDown", "bsDefaultEd"};
// Empty where the state needs a picture of its own.
constexpr TEnumArray<TVUXButtonState, std::string_view> kFallbackNames = {"",     "bsUp",   "bsUp",   "bsDown", "",
                                                                          "bsUp", "bsDown", "bsDown", "-"};

}  // namespace

TVUXButtonFaceDlg::TVUXButtonFaceDlg() : TVUXEditorDialog(kLayout) {}

void TVUXButtonFaceDlg::SetFaceList(TVUXCustomImageList* value) { face_list_ = value; }

void TVUXButtonFaceDlg::AfterConstruction() {
  Base::AfterConstruction();
  states_ = &Get<TVUXListBox>("lb");
  // The rows are measured on activation, not at construction, because the image list is set in
  // between. A height of 0 means that no entry has a valid picture, and leaves the row height
  // alone.
  OnActivate = [this](TObject*) {
    RefreshList();
    if (const int height = GetHeighestItem(); height > 0) states_->SetItemHeight(height);
  };
  // The pointer to the image list is dropped on closing, so SetFaceList has to be called again
  // before another run.
  OnClose = [this](TObject*, TCloseAction&) { face_list_ = nullptr; };
  states_->OnDrawItem = [this](TWinControl*, int index, const TRect& rect, TOwnerDrawState state) {
    DrawState(index, rect, state);
  };
  states_->OnDblClick = [this](TObject*) { SelectPicture(); };
  Get<TButton>("SelectPicture").OnClick = [this](TObject*) { SelectPicture(); };
  Get<TButton>("ClearPicture").OnClick = [this](TObject*) { ClearPicture(); };
  Get<TButton>("ClearAll").OnClick = [this](TObject*) { ClearAll(); };
  Get<TButton>("Synchronize").OnClick = [this](TObject*) { Synchronize(); };
}

void TVUXButtonFaceDlg::RefreshList() {
  TStrings& lines = states_->Items();
  lines.Clear();
  for (int state = 0; state < kEnumCount<TVUXButtonState>; ++state) lines.Add("");
}

int TVUXButtonFaceDlg::GetHeighestItem() const {
  const TVUXCustomImageList* list = face_list_;
  if (list == nullptr) return 0;
  int tallest = 0;
  for (const TVUXButtonFaceIndex& face : faces_.entries) {
    if (!list->IsValidItem(face.ListIndex, face.ImageIndex)) continue;
    tallest = std::max(tallest, std::min(list->Dimensions(face.ListIndex, 1), kTallestLine));
  }
  return tallest;
}

// RefreshList clears the rows and with them the selection, so the selection is saved first and put
// back last. Without `measure` the row height stays as it is.
void TVUXButtonFaceDlg::Refresh(bool measure) {
  const int selected = states_->ItemIndex();
  if (measure) {
    if (const int height = GetHeighestItem(); height > 0) states_->SetItemHeight(height);
  }
  RefreshList();
  states_->SetItemIndex(selected);
}

void TVUXButtonFaceDlg::SelectPicture() {
  const int selected = states_->ItemIndex();
  if (selected < 0 || selected >= kEnumCount<TVUXButtonState>) return;
  TVUXButtonFaceIndex& face = faces_[static_cast<TVUXButtonState>(selected)];
  // The picker works on copies, so a cancelled choice leaves the entry untouched.
  int list_index = face.ListIndex;
  int image_index = face.ImageIndex;
  if (!VUXCPGetIML(face_list_, list_index, image_index)) return;
  face = VUXFaceIndex(list_index, image_index);
  Refresh(true);
}

void TVUXButtonFaceDlg::ClearPicture() {
  const int selected = states_->ItemIndex();
  if (selected < 0 || selected >= kEnumCount<TVUXButtonState>) return;
  faces_[static_cast<TVUXButtonState>(selected)] = kCleared;
  Refresh(true);
}

void TVUXButtonFaceDlg::ClearAll() {
  faces_.entries.fill(kCleared);
  Refresh(false);
}

// Every entry is overwritten, also one with a picture of its own, and the row height is not
// measured again.
void TVUXButtonFaceDlg::Synchronize() {
  const TVUXButtonFaceIndex up = faces_[bsUp];
  faces_.entries.fill(up);
  Refresh(false);
}

void TVUXButtonFaceDlg::DrawState(int index, const TRect& rect, TOwnerDrawState state) {
  const TVUXCustomImageList* list = face_list_;
  if (list == nullptr || index < 0 || index >= kEnumCount<TVUXButtonState>) return;
  const auto button_state = static_cast<TVUXButtonState>(index);
  states_->PrepareDrawItem(rect, state);
  TCanvas& canvas = states_->Canvas();
  // The first header section sets where the picture begins. With a row from 0 and a section of
  // 100, the name ends at 98 and the picture starts at 102.
  const int name_width = states_->HeaderSections()[0].Width();
  constexpr UINT kLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
  canvas.DrawText(kStateNames[button_state], TRect(rect.left, rect.top, rect.left + name_width - 2, rect.bottom),
                  kLine);
  const TRect place(rect.left + name_width + 2, rect.top + 1, rect.right - 2, rect.bottom - 1);
  const TVUXButtonFaceIndex face = faces_[button_state];
  if (list->IsValidItem(face.ListIndex, face.ImageIndex)) {
    const bool tall = list->Dimensions(face.ListIndex, 1) > states_->ItemHeight();
    list->DrawExt(canvas, place, tall ? kFitFlags : TVUXDrawFlags{}, face.ListIndex, face.ImageIndex);
    return;
  }
  // Without a valid picture the row names the state whose picture is used instead; an empty
  // fallback, as for bsUp and bsDown, asks for a picture.
  const std::string_view fallback = kFallbackNames[button_state];
  if (!fallback.empty()) {
    canvas.DrawText("picture of state " + std::string(fallback) + " used", place, kLine);
    return;
  }
  const TFontStyles styles = canvas.Font().Style();
  canvas.Font().SetStyle(styles + TFontStyle::fsBold);
  canvas.DrawText("picture needed...", place, kLine);
  // The canvas belongs to the list box and serves its other rows too, so bold must not stay set on
  // it.
  canvas.Font().SetStyle(styles);
}

bool VUXCPGetButtonFaceMM(TVUXCustomMMButton& button) {
  if (button.ButtonFaceImageList() == nullptr) {
    ShowMessage("Cannot run Editor because no FButtonFaceImageList is selected.");
    return false;
  }
  const auto dialog = CreateOwned<TVUXButtonFaceDlg>(&Application());
  dialog->SetFaceList(button.ButtonFaceImageList());
  dialog->SetFaces(button.GetButtonFaceIndices());
  // A cancelled dialog leaves the button as it was. True tells the caller that the table was set,
  // even if no entry differs.
  if (!dialog->Execute()) return false;
  button.SetButtonFaceIndices(dialog->Faces());
  // A table without a valid up picture (as after "ClearAll") has no transparent colour to take.
  if (!button.ButtonFaceIMLEmpty(bsUp)) button.SetTransCol();
  return true;
}

}  // namespace vux
