/*
 * Links a set of radio buttons to one index. SetItemIndex limits the index and shows it through
 * CheckButtons; a user's choice comes back through a button's OnClick, ButtonClick and
 * ButtonChanged. A button hands the mouse messages listed in its Dispatch to the group before
 * handling them itself, and completes a pending choice when the left mouse button is released.
 */
#include <vux/controls/choices/VUXRadioGroup.h>

#include <algorithm>

namespace vux {

void TVUXCustomRadioGroup::Describe(TClassBuilder<Self>& type) {
  type.Publish("GlyphTransparent").Default(true);
  type.Declare("ItemIndex", &Self::ItemIndex, &Self::SetItemIndex).Default(-1);
}

void TVUXRadioGroup::Describe(TClassBuilder<Self>& type) { type.Publish("ItemIndex"); }

void TVUXCustomRadioGroup::SetItemIndex(int value) {
  item_index_ = value;
  // The lines may not have been read yet, so limiting the index now could lose it; Loaded does
  // that before the base sets up the buttons.
  if (IsLoading()) return;
  ValidateItems();
  ShowValue();
}

void TVUXCustomRadioGroup::Loaded() {
  ValidateItems();
  Base::Loaded();
}

// With 3 items an index of 7 becomes 2; with none both limits are -1, and so is the result.
void TVUXCustomRadioGroup::ValidateItems() { item_index_ = std::clamp(item_index_, -1, Items().Count() - 1); }

void TVUXCustomRadioGroup::CreateButton() { Create<TVUXRadioGroupButton>(this); }

void TVUXCustomRadioGroup::CheckButtons() {
  for (int index = 0; index < ButtonCount(); ++index) ButtonAt(index)->SetChecked(index == item_index_);
}

void TVUXCustomRadioGroup::ButtonChanged(int index) {
  // A button of a read-only group is clicked without being checked.
  const TVUXButtonControl* button = ButtonAt(index);
  if (button != nullptr && button->Checked() && vux::StoreIfChanged(item_index_, index)) AnnounceChange(index, true);
}

void TVUXCustomRadioGroup::Dispatch(TMessage& message) {
  if (message.Msg == CM_DIALOGCHAR) return CMDialogChar(message);
  Base::Dispatch(message);
}

// The accelerator in the group's caption moves the focus to the checked button, or calls
// SelectFirst if there is none.
void TVUXCustomRadioGroup::CMDialogChar(TMessage& message) {
  if (!IsAccel(message.CharCode(), Caption()) || !CanFocus()) return Base::Dispatch(message);
  message.Result = 1;
  TVUXButtonControl* checked = ButtonAt(item_index_);
  if (checked == nullptr) return SelectFirst();
  if (checked->CanFocus()) checked->SetFocus();
}

void TVUXRadioGroupButton::AfterConstruction() {
  Base::AfterConstruction();
  OnClick = {&Group(), &TVUXCustomButtonGroup::ButtonClick};
}

void TVUXRadioGroupButton::Dispatch(TMessage& message) {
  const TLifeGuard alive(this);
  const int msg = static_cast<int>(message.Msg);
  if (IsOneOf(msg, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MOUSEMOVE)) {
    Group().Perform(message.Msg, message.WParam, message.LParam);
  }
  // The group's mouse handlers may destroy the button, so its own handling depends on the guard.
  if (alive) Base::Dispatch(message);
  if (alive && msg == WM_LBUTTONUP && !IsDesigning()) CompleteChoice();
}

// The press has checked the button. If the release was beside it there has been no click, and the group does not know.
void TVUXRadioGroupButton::CompleteChoice() {
  const auto& group = static_cast<const TVUXCustomRadioGroup&>(Group());
  if (Checked() && group.ItemIndex() != group.IndexOfButton(this)) Click();
}

void TVUXRadioGroupButton::DblClick() {
  const TLifeGuard alive(this);
  Base::DblClick();
  if (alive) Group().OnDblClick(&Group());
}

}  // namespace vux
