#include <vux/editlist/edits/VUXEditAutoComplete.h>

#include <vux/core/containers/VUXStringList.h>
#include <vux/editlist/engine/VUXBaseEdit.h>
#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/stock/ListBox.h>

#include <algorithm>

namespace vux {

/// A list over the edit's window that leaves the focus in the edit. A click chooses an entry. It is a pop-up owned by
/// that window, not a child of the desktop: the system's task bar would show such a child as a window of its own.
class TVUXEditAutoComplete::TPopupList : public TListBox {
 public:
  explicit TPopupList(TVUXEditAutoComplete& completion) : completion_(completion) { SetVisible(false); }

  void ShowBelow(TVUXBaseEdit& edit, std::span<const std::string> entries) {
    constexpr int kMaxRows = 8;
    constexpr int kBorderRoom = 5;
    SetFont(edit.Font());
    SetParentWindow(GetAncestor(edit.Handle(), GA_ROOT));
    Items().Clear();
    for (const std::string& entry : entries) Items().Add(entry);

    TRect field;
    GetWindowRect(edit.Handle(), &field);
    const int rows = std::min(static_cast<int>(entries.size()), kMaxRows);
    SetBounds(field.left, field.bottom, field.Width(),
              rows * TScreenCanvas(Font()).TextHeight(entries.front()) + kBorderRoom);
    SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }

 protected:
  void CreateParams(TCreateParams& params) override {
    TListBox::CreateParams(params);
    params.Style = (params.Style & ~WS_CHILD) | WS_POPUP | WS_BORDER;
    params.ExStyle = WS_EX_TOOLWINDOW;
  }

  void WndProc(TMessage& message) override {
    if (message.Msg == WM_MOUSEACTIVATE) {
      message.Result = MA_NOACTIVATE;
    } else if (message.Msg == WM_LBUTTONDOWN) {
      const int index = ItemAtPos(message.Pos(), true);
      if (index >= 0) completion_.Close(Items()[index]);
    } else {
      TListBox::WndProc(message);
    }
  }

 private:
  TVUXEditAutoComplete& completion_;
};

void TVUXEditAutoComplete::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("StringList", &Self::StringList, &Self::SetStringList);
  type.Publish("StringListIndex", &Self::StringListIndex, &Self::SetStringListIndex).Default(0);
  type.Publish("Mode", &Self::Mode, &Self::SetMode).Default(TVUXAutoCompleteModes());
  type.Publish("AddUnknownOn", &Self::AddUnknownOn, &Self::SetAddUnknownOn).Default(TVUXAutoCompleteAddOns());
  type.Publish("Enabled", &Self::Enabled, &Self::SetEnabled).Default(true);
  type.Publish("OnAdd", &Self::OnAdd);
}

TVUXEditAutoComplete::TVUXEditAutoComplete() = default;
TVUXEditAutoComplete::~TVUXEditAutoComplete() = default;

void TVUXEditAutoComplete::BeforeDestruction() {
  CancelPopup();
  Base::BeforeDestruction();
}

// The entries

void TVUXEditAutoComplete::SetStringList(TVUXStringList* value) { string_list_ = value; }

void TVUXEditAutoComplete::SetStringListIndex(int value) {
  if (IsLoading()) {
    string_list_index_ = value;
  } else if (string_list_) {
    string_list_index_ = std::min(value, string_list_->Count() - 1);
  }
}

TStrings* TVUXEditAutoComplete::Entries() const {
  if (!string_list_ || string_list_index_ < 0 || string_list_index_ >= string_list_->Count()) return nullptr;
  return &string_list_->Items(string_list_index_).Items();
}

std::vector<std::string> TVUXEditAutoComplete::EntriesStartingWith(std::string_view text) const {
  std::vector<std::string> matches;
  const TStrings* entries = Entries();
  if (entries == nullptr || text.empty()) return matches;
  for (int index = 0; index < entries->Count(); ++index) {
    if (std::string entry = (*entries)[index]; entry.starts_with(text)) matches.push_back(std::move(entry));
  }
  return matches;
}

void TVUXEditAutoComplete::Offer(TVUXBaseEdit& edit, TVUXAutoCompleteAddOn occasion) {
  if (add_unknown_on_.Contains(occasion)) Add(edit, edit.Text());
}

void TVUXEditAutoComplete::Add(TVUXBaseEdit& edit, std::string text) {
  if (!enabled_ || (Entries() != nullptr && Entries()->IndexOf(text) >= 0)) return;
  const TLifeGuard alive(this);
  bool add = true;
  auto add_to = TVUXAutoCompleteSource::asStringList;
  OnAdd(this, &edit, text, add, add_to);
  if (alive && add && add_to == TVUXAutoCompleteSource::asStringList && Entries() != nullptr) Entries()->Add(text);
}

// Completing

void TVUXEditAutoComplete::AutoCompleteText(TVUXBaseEdit& edit, const std::string& text) {
  if (!enabled_) return;
  const std::string completed = CompleteText(edit, text);
  if (completed == text) return;
  const TLifeGuard edit_alive(&edit);
  const int tail_start = static_cast<int>(text.size()) + 1;
  edit.SetText(completed);
  if (edit_alive) edit.SetCursorPos(tail_start);
  if (edit_alive) edit.Select(TVUXTextRange::Between(edit.CursorPos(), edit.GetLength() + 1));
}

std::string TVUXEditAutoComplete::CompleteText(TVUXBaseEdit& edit, const std::string& text) {
  typed_text_ = text;
  std::string completed = text;
  if (mode_.Contains(TVUXAutoCompleteMode::amText)) {
    if (const std::vector<std::string> matches = EntriesStartingWith(text); !matches.empty())
      completed = matches.front();
  }
  if (mode_.Contains(TVUXAutoCompleteMode::amPopup)) Popup(edit, completed);
  return completed;
}

// The popup

TListBox* TVUXEditAutoComplete::PopupList() const { return popup_.Get(); }

void TVUXEditAutoComplete::Popup(TVUXBaseEdit& edit, std::string_view text) {
  std::vector<std::string> matches = EntriesStartingWith(text);
  std::ranges::sort(matches, [](const auto& a, const auto& b) { return AnsiCompareText(a, b) < 0; });
  CreatePopup(edit, matches);
}

void TVUXEditAutoComplete::CreatePopup(TVUXBaseEdit& edit, std::span<const std::string> entries) {
  if (served_edit_ != &edit) CancelPopup();
  if (entries.empty() || !edit.CanCreateHandle()) return;
  if (entries.size() == 1 && entries.front() == edit.Text()) return CancelPopup();

  if (!popup_) popup_ = CreateOwned<TPopupList>(nullptr, *this);
  served_edit_ = &edit;
  subclass_.Attach(edit.Handle());
  popup_->ShowBelow(edit, entries);
}

void TVUXEditAutoComplete::CancelPopup() {
  subclass_.Detach();
  served_edit_ = nullptr;
  popup_.Reset();
}

void TVUXEditAutoComplete::ControlWndProc(TMessage& message) {
  if (message.Msg == WM_DESTROY) CancelPopup();
  const TLifeGuard alive(this);
  TWindowSubclass::CallNext(message);
  if (!alive || !popup_ || !served_edit_) return;

  const bool is_char = message.Msg == WM_CHAR;
  if (message.Msg == WM_KILLFOCUS || (is_char && message.CharCode() == VK_ESCAPE)) {
    Close(typed_text_);
  } else if (is_char && message.CharCode() == VK_RETURN) {
    // Without a chosen row the popup just goes, and the edit keeps its text and selection.
    const int index = popup_->ItemIndex();
    index >= 0 ? Close(popup_->Items()[index]) : CancelPopup();
  } else if (message.Msg == WM_KEYUP && (message.CharCode() == VK_UP || message.CharCode() == VK_DOWN)) {
    StepInPopup(message.CharCode() == VK_UP ? -1 : 1);
  }
}

void TVUXEditAutoComplete::StepInPopup(int step) {
  const int wanted = popup_->ItemIndex() + step;
  if (wanted >= 0 && wanted < popup_->Items().Count()) popup_->SetItemIndex(wanted);
  const int index = popup_->ItemIndex();
  if (index >= 0) ShowInEdit(popup_->Items()[index]);
}

void TVUXEditAutoComplete::ShowInEdit(std::string text) {
  const TWeakRef<TVUXBaseEdit> edit = served_edit_;
  if (edit && !edit->IsDestroying()) edit->SetText(text);
  if (edit) edit->SetCursorPos(edit->GetLength() + 1);
  if (edit) edit->SelectAll();
}

void TVUXEditAutoComplete::Close(std::string text) {
  const TLifeGuard alive(this);
  ShowInEdit(std::move(text));
  if (alive) CancelPopup();
}

}  // namespace vux
