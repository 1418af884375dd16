// TWinControl: its children, and the order in which the focus visits them.

#include <vux/platform/windowing/ControlCanvas.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/WinControl.h>

#include <algorithm>
#include <map>
#include <ranges>

namespace vux {
namespace {

/// Moves `item` to the index in [first, last] that is nearest to `position`. False if it is there already.
template <class T>
bool MoveItem(std::vector<T*>& items, T* item, int position, int first, int last) {
  const auto from = std::ranges::find(items, item);
  position = std::clamp(position, first, last);
  if (from - items.begin() == position) return false;
  items.erase(from);
  items.insert(items.begin() + position, item);
  return true;
}

}  // namespace

// The list

std::vector<TWeakRef<TWinControl>> TWinControl::WinControls() const {
  std::vector<TWeakRef<TWinControl>> snapshot;
  snapshot.reserve(WindowedControls().size());
  for (TControl* control : WindowedControls()) snapshot.emplace_back(control->AsWinControl());
  return snapshot;
}

void TWinControl::Link(TControl& control) {
  TControlCanvas::FreeHandles(control);
  if (TWinControl* windowed = control.AsWinControl()) {
    controls_.push_back(windowed);
    tab_list_.push_back(windowed);
  } else {
    controls_.insert(controls_.begin() + graphic_count_++, &control);
  }
  control.parent_ = this;
  control.UpdateAnchorRule();
}

void TWinControl::Unlink(TControl& control) {
  TControlCanvas::FreeHandles(control);
  std::erase(controls_, &control);
  std::erase(tab_list_, &control);
  if (!control.IsWindowed()) --graphic_count_;
  control.parent_ = nullptr;
}

void TWinControl::InsertControl(TControl& control) {
  TWinControl* const windowed = control.AsWinControl();
  if (control.parent_ != nullptr || (windowed != nullptr && windowed->ContainsControl(this)))
    return control.SetParent(this);

  const TLifeGuard alive(this);
  const TLifeGuard child_alive(&control);
  if (windowed != nullptr) windowed->DestroyHandle();  // one that it has had on its own is no child window of this
  if (alive && child_alive) Perform(CM_CONTROLLISTCHANGE, ToWParam(&control), TRUE);
  if (!alive || !child_alive) return;
  Link(control);

  // A stored colour or font that equals the default is left out of a form, so must not be overwritten before it is
  // known whether the control follows its parent.
  const auto is_still_child = [&] { return child_alive && alive && control.parent_ == this; };
  if (!control.IsLoading()) control.InheritFromParent();
  if (is_still_child()) AlignControl(&control);
  if (is_still_child() && windowed != nullptr && !control.IsLoading()) windowed->UpdateControlState();
  if (is_still_child()) control.InvalidateInParent(false);
  if (is_still_child()) Perform(CM_CONTROLCHANGE, ToWParam(&control), TRUE);
}

void TWinControl::RemoveControl(TControl& control) {
  const TLifeGuard alive(this);
  const TLifeGuard child_alive(&control);
  const auto is_still_child = [&] { return child_alive && alive && control.parent_ == this; };
  if (is_still_child()) Perform(CM_CONTROLCHANGE, ToWParam(&control), FALSE);
  if (is_still_child()) control.SetMouseCapture(false);
  if (is_still_child() && control.IsWindowed()) control.AsWinControl()->RemoveFocus(true);
  if (is_still_child() && control.IsWindowed()) control.AsWinControl()->DestroyHandle();
  if (!is_still_child()) return;
  control.InvalidateInParent(false);
  Unlink(control);
  Perform(CM_CONTROLLISTCHANGE, ToWParam(&control), FALSE);
  if (alive) Realign();
}

void TWinControl::MoveChild(TControl& child, int position) {
  const int first_windowed = static_cast<int>(graphic_count_);
  if (TWinControl* windowed = child.AsWinControl()) {
    MoveItem(controls_, &child, position, first_windowed, ControlCount() - 1);
    windowed->StackWindow();
  } else if (MoveItem(controls_, &child, position, 0, first_windowed - 1)) {
    child.InvalidateInParent(false);
  }
}

bool TWinControl::ContainsControl(const TControl* control) const {
  while (control != nullptr && control != this) control = control->Parent();
  return control != nullptr;
}

TControl* TWinControl::ControlAtPos(TPoint pos, bool allow_disabled, bool allow_win_controls) {
  const auto is_hit = [&](TControl* control) {
    if (!control->BoundsRect().Contains(pos) || !control->IsShownInParent()) return false;
    if (control->IsDesigning()) return true;
    return (control->Enabled() || allow_disabled) &&
           control->Perform(CM_HITTEST, 0, ToLParam(pos - control->BoundsRect().TopLeft())) != 0;
  };
  const auto candidates =
      (allow_win_controls ? std::span<TControl* const>(controls_) : GraphicControls()) | std::views::reverse;
  const auto found = std::ranges::find_if(candidates, is_hit);
  return found != candidates.end() ? *found : nullptr;
}

void TWinControl::Broadcast(TMessage& message) {
  for (const auto& control : Controls()) {
    if (control) control->WindowProc(message);
    if (message.Result != 0) return;
  }
}

void TWinControl::NotifyControls(UINT msg) {
  TMessage message{msg};
  Broadcast(message);
}

void TWinControl::ShowControl(TControl&) {
  if (Parent() != nullptr) Parent()->ShowControl(*this);
}

// Focus

bool TWinControl::CanFocus() const {
  const TWinControl* control = this;
  for (; control->Parent() != nullptr; control = control->Parent()) {
    if (!control->Visible() || !control->Enabled()) return false;
  }
  return control->IsTopLevel() || (control->parent_window_ != nullptr && control->Visible() && control->Enabled());
}

void TWinControl::SetFocus() {
  if (TCustomForm* form = GetParentForm(*this)) return form->FocusControl(*this);
  ::SetFocus(Handle());
}

void TWinControl::RemoveFocus(bool removing) {
  if (TCustomForm* form = GetParentForm(*this)) form->DefocusControl(*this, removing);
}

/// Lets the form follow the focus, which raises OnExit and OnEnter. False if the control is not to hear of it.
bool TWinControl::AcceptFocus(const TMessage& message) {
  // Windows hands the focus of a dying window to its parent. That is no choice of the user's, and RecreateWnd undoes
  // it.
  const TWinControl* previous = FindNearestControl(message.WParamAs<HWND>());
  if (previous != nullptr && previous->InState(csDestroyingHandle) && ContainsControl(previous)) return false;

  const TLifeGuard alive(this);
  TCustomForm* form = GetParentForm(*this);
  return form == nullptr || (form->SetFocusedControl(*this) && alive);
}

void TWinControl::DoEnter() { OnEnter(this); }

void TWinControl::DoExit() { OnExit(this); }

// Tab order

void TWinControl::SetTabStop(bool value) {
  if (!StoreIfChanged(tab_stop_, value)) return;
  if (handle_ != nullptr) {
    const LONG style = GetWindowLongA(handle_, GWL_STYLE);
    SetWindowLongA(handle_, GWL_STYLE, value ? style | WS_TABSTOP : style & ~WS_TABSTOP);
  }
  Perform(CM_TABSTOPCHANGED);
}

TTabOrder TWinControl::TabOrder() const {
  if (Parent() == nullptr) return -1;
  const auto& siblings = Parent()->tab_list_;
  return static_cast<TTabOrder>(std::ranges::find(siblings, this) - siblings.begin());
}

void TWinControl::SetTabOrder(TTabOrder value) {
  if (Parent() == nullptr) return;
  if (InState(csReadingState)) {
    stored_tab_order_ = value;
    return;
  }
  auto& siblings = Parent()->tab_list_;
  MoveItem(siblings, this, value, 0, static_cast<int>(siblings.size()) - 1);
}

void TWinControl::FixupTabOrder() {
  std::multimap<TTabOrder, TWinControl*> stored;
  for (TWinControl* child : tab_list_) {
    if (const auto order = std::exchange(child->stored_tab_order_, std::nullopt)) stored.emplace(*order, child);
  }
  for (const auto& [order, child] : stored) child->SetTabOrder(order);
}

std::vector<TWinControl*> TWinControl::TabOrderList() const {
  std::vector<TWinControl*> list;
  AppendTabOrder(list);
  return list;
}

void TWinControl::AppendTabOrder(std::vector<TWinControl*>& list) const {
  for (TWinControl* child : tab_list_) {
    list.push_back(child);
    child->AppendTabOrder(list);
  }
}

TWinControl* TWinControl::FindNextControl(const TWinControl* current, bool go_forward, bool check_tab_stop,
                                          bool check_parent) const {
  std::vector<TWinControl*> list = TabOrderList();
  if (!go_forward) std::ranges::reverse(list);
  if (const auto place = std::ranges::find(list, current); place != list.end()) std::ranges::rotate(list, place + 1);
  const auto found = std::ranges::find_if(list, [&](const TWinControl* control) {
    return control->CanFocus() && (!check_tab_stop || control->tab_stop_) &&
           (!check_parent || control->Parent() == this);
  });
  return found != list.end() ? *found : nullptr;
}

void TWinControl::SelectNext(const TWinControl* current, bool go_forward, bool check_tab_stop) {
  if (TWinControl* next = FindNextControl(current, go_forward, check_tab_stop, !check_tab_stop)) next->SetFocus();
}

void TWinControl::SelectFirst() {
  TWinControl* first = FindNextControl(nullptr, true, true, false);
  if (first == nullptr) first = FindNextControl(nullptr, true, false, false);
  if (first == nullptr) return;
  if (TCustomForm* form = GetParentForm(*this)) return form->SetActiveControl(first);
  first->SetFocus();
}

}  // namespace vux
