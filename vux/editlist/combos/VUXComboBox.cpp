/*
 * Extends a combo box with recent choices at the top of its list, completion of typed text, a jump
 * to another control after a choice, and a border of its own. Dispatch lets the base handle a
 * message and then reacts: a new selection goes through SelectionChanged to RememberChoice and
 * JumpToFocusControl, while focus and mouse changes lead to DrawBorder. KeyDown prepares what
 * comes later by setting is_navigating_ and arming the search timer. The first recent_count_ rows
 * of Items are copies of recent choices, so code that inserts or deletes there must keep that
 * count true.
 */
#include <vux/editlist/combos/VUXComboBox.h>

#include <vux/core/application/VUXApplication.h>
#include <vux/core/drawing/VUXMeasureText.h>

#include <algorithm>

namespace vux {
namespace {

/// After Backspace or Delete the search waits so many milliseconds longer.
constexpr int kErasingDelay = 1000;
constexpr int kSeparatorHeight = 4;
constexpr int kMinItemHeight = 10;

// The codes of the four arrow keys are consecutive, so a range covers them. Home and End lie below
// it and do not count.
bool IsNavigationKey(WORD key) { return key == VK_PRIOR || key == VK_NEXT || (key >= VK_LEFT && key <= VK_DOWN); }

HWND TopWindowOf(TWinControl& control) {
  TWinControl& top = *control.TopParent().AsWinControl();
  return top.ParentWindow() != nullptr ? top.ParentWindow() : top.WindowHandle();
}

void Frame(HDC dc, const TRect& rect, int system_color) { FrameRect(dc, &rect, GetSysColorBrush(system_color)); }

void DrawFlatBorder(HDC dc, const TRect& rect) {
  Frame(dc, rect, COLOR_BTNFACE);
  Frame(dc, rect.Inflated(-1, -1), COLOR_BTNFACE);
  Frame(dc, rect.Inflated(-2, -2), COLOR_WINDOW);
}

void DrawSunkenBorder(HDC dc, TRect rect) {
  Frame(dc, {rect.left + 1, rect.top + 1, rect.right, rect.bottom}, COLOR_WINDOWFRAME);
  Frame(dc, {rect.left, rect.top, rect.right - 1, rect.bottom - 1}, COLOR_BTNFACE);
  // The edge goes last, over the outermost ring. Of the two frames only the inner ring then
  // remains, in COLOR_WINDOWFRAME at the left and top and COLOR_BTNFACE at the right and bottom.
  // BF_ADJUST shrinks `rect`, which is why it is a copy.
  DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
}

}  // namespace

void TVUXCustomComboBox::Describe(TClassBuilder<Self>& type) {
  DeclareAbout(type);
  type.Declare("DropDownWidth", &Self::DropDownWidth, &Self::SetDropDownWidth).Default(0);
  type.Declare("Flat", &Self::Flat, &Self::SetFlat).Default(false);
  type.Declare("FocusControl", &Self::FocusControl, &Self::SetFocusControl);
  type.Declare("Interval", &Self::Interval, &Self::SetInterval).Default(1500);
  type.Declare("MRUList", &Self::MRUList, &Self::SetMRUList).Default(false);
  type.Declare("MRUMax", &Self::MRUMax, &Self::SetMRUMax).Default(5);
  type.Declare("Search", &Self::Search, &Self::SetSearch).Default(false);
  type.Declare("OnEditClick", &Self::OnEditClick);
  type.Declare("OnSelect", &Self::OnSelect);
}

TVUXCustomComboBox::TVUXCustomComboBox() { IncludeStyle({csReplicatable}); }

// Properties

void TVUXCustomComboBox::SetFlat(bool value) { StoreAndNotify(flat_, value); }

void TVUXCustomComboBox::SetDropDownWidth(int value) {
  if (vux::StoreIfChanged(drop_down_width_, value) && HandleAllocated()) ApplyDropDownWidth();
}

void TVUXCustomComboBox::ApplyDropDownWidth() {
  // The system ignores 0, and takes any other width that is too small for "as wide as the control".
  Perform(CB_SETDROPPEDWIDTH, std::max(drop_down_width_, 1));
}

void TVUXCustomComboBox::SetFocusControl(TWinControl* value) {
  focus_control_ = value;
  // Lets Notification clear the pointer when that control is destroyed; otherwise focus_control_
  // would dangle.
  if (value != nullptr) value->FreeNotification(this);
}

void TVUXCustomComboBox::Notification(TComponent* component, TOperation operation) {
  Base::Notification(component, operation);
  if (operation == TOperation::opRemove && component == FocusControl()) focus_control_ = nullptr;
}

void TVUXCustomComboBox::SetMRUList(bool value) {
  if (!vux::StoreIfChanged(mru_list_, value)) return;
  if (!value) TrimRecentItems(0);
  // The separator is drawn in DrawItem, which the system asks for only with an owner-drawn style.
  if (value && Style() != csOwnerDrawFixed) return SetStyle(csOwnerDrawFixed);
  // Owner-drawn rows are measured as they enter the window, so a new one measures them with or without the separator.
  if (IsOwnerDrawn()) RecreateWnd();
}

void TVUXCustomComboBox::SetMRUMax(int value) {
  mru_max_ = value;
  // Rows beyond the new limit go at once, the oldest first, since new ones enter at the top.
  TrimRecentItems(value);
}

void TVUXCustomComboBox::SetSearch(bool value) {
  // A form holds Sorted as it was, and a list that was not sorted stays in its order.
  if (vux::StoreIfChanged(search_, value) && !IsReading()) SetSorted(true);
}

void TVUXCustomComboBox::FitItemsToFont() { SetItemHeight(std::max(VUXGetFontHeight(Font()) + 1, kMinItemHeight)); }

// Messages

void TVUXCustomComboBox::CreateWnd() {
  const TLifeGuard alive(this);
  Base::CreateWnd();
  if (alive && drop_down_width_ > 0) ApplyDropDownWidth();
}

void TVUXCustomComboBox::Dispatch(TMessage& message) {
  const TLifeGuard alive(this);
  // Cleared before the base runs, so that a choice made by this click is not taken for a step with
  // the keyboard.
  if (message.Msg == WM_LBUTTONDOWN) is_navigating_ = false;
  Base::Dispatch(message);
  if (!alive) return;
  switch (message.Msg) {
    case CN_COMMAND:
      if (message.NotifyCode() == CBN_SELCHANGE) SelectionChanged();
      return;
    case WM_PAINT:
      return DrawBorder(message.WParamAs<HDC>());
    case CM_ENTER:
      return DrawBorder();
    case CM_EXIT:
      return Leave();
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      is_mouse_in_control_ = message.Msg == CM_MOUSEENTER;
      if (flat_ && !IsDesigning() && !Focused() && !DroppedDown()) DrawBorder();
      return;
    case CN_MEASUREITEM:
      return MeasureFixedRow(*message.LParamAs<MEASUREITEMSTRUCT*>());
    case WM_THEMECHANGED:
      return RecreateWnd();
  }
}

void TVUXCustomComboBox::ComboWndProc(TMessage& message) {
  const TLifeGuard alive(this);
  Base::ComboWndProc(message);
  if (alive && message.Msg == WM_LBUTTONDOWN) OnEditClick(this);
}

void TVUXCustomComboBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  is_navigating_ = false;
  Base::MouseDown(button, shift, x, y);
}

void TVUXCustomComboBox::KeyDown(WORD& key, TShiftState shift) {
  const TLifeGuard alive(this);
  Base::KeyDown(key, shift);
  if (!alive) return;
  // A handler run by the base may have changed `key`, and the value it leaves is the one that
  // counts. Arrow keys change the selection too, and this flag keeps SelectionChanged from giving
  // the focus away at each step through a closed list.
  is_navigating_ = IsNavigationKey(key);
  ArmSearch(key);
  if (key == VK_RETURN) JumpToFocusControl(false);
}

// A choice

void TVUXCustomComboBox::SelectionChanged() {
  const TLifeGuard alive(this);
  DoSelect();
  if (alive && mru_list_) RememberChoice();
  if (alive && !DroppedDown() && !is_navigating_) JumpToFocusControl(true);
}

void TVUXCustomComboBox::RememberChoice() {
  if (ItemIndex() < 0 || mru_max_ <= 0) return;
  // Text and data are read before the trimming, because a deletion shifts the rows behind it and
  // ItemIndex would no longer be a reliable guide.
  const std::string text = ItemText();
  const TItemData data = Items().Objects(ItemIndex());
  for (int index = 0; index < recent_count_; ++index) {
    // A text that is already recent is selected where it stands and does not move to the top.
    if (Items()[index] == text) return SetItemIndex(index);
  }
  // Makes room for one more: with a limit of 5 and 5 recent rows the last is deleted, the new one
  // enters at 0, and the count is 5 again.
  TrimRecentItems(mru_max_ - 1);
  Items().InsertObject(0, text, data);
  ++recent_count_;
  SetItemIndex(0);
}

void TVUXCustomComboBox::TrimRecentItems(int count) {
  // The list may by now hold fewer rows than were counted. The loop below has no step of its own:
  // it ends because ItemDeleted lowers recent_count_ for each row deleted.
  recent_count_ = std::min(recent_count_, Count());
  while (recent_count_ > std::max(count, 0)) Items().Delete(recent_count_ - 1);
}

void TVUXCustomComboBox::ItemDeleted(int index) {
  if (isMRUItem(index)) --recent_count_;
}

void TVUXCustomComboBox::JumpToFocusControl(bool wake_its_host) {
  TWinControl* target = focus_control_;
  if (target == nullptr || !target->Showing() || !target->CanFocus()) return;
  const TLifeGuard alive(this);
  // Within one top window the focus moves at once. For a target elsewhere the messages are only
  // posted, and its own window handles them later.
  if (TopWindowOf(*target) == TopWindowOf(*this)) {
    target->SetFocus();
  } else {
    if (wake_its_host && target->ParentWindow() != nullptr) PostMessageA(target->ParentWindow(), WM_SETFOCUS, 0, 0);
    PostMessageA(target->WindowHandle(), WM_SETFOCUS, 0, 0);
  }
  if (alive) Leave();
}

void TVUXCustomComboBox::Leave() {
  // The control may still count as focused at this point, so the second argument asks for the
  // resting look regardless.
  if (!is_mouse_in_control_) DrawBorder(nullptr, true);
  if (search_) search_timer_.Stop();
}

// The search

void TVUXCustomComboBox::ArmSearch(WORD key) {
  const bool erases = key == VK_BACK || key == VK_DELETE;
  // Each key restarts the wait. An interval of 1500 gives 1500 ms, or 2500 after Backspace or
  // Delete; one above 65535 is cut to that first. The line below must follow Start, as it switches
  // the timer off again when the search is off or the key is one such as Tab or Shift.
  search_timer_.Start(std::min<int>(interval_, MAXWORD) + (erases ? kErasingDelay : 0));
  if (!search_ || (!erases && key < VK_SPACE)) search_timer_.Item()->SetEnabled(false);
}

void TVUXCustomComboBox::CompleteText(TObject*) {
  search_timer_.Stop();
  if (!Sorted()) return;
  const std::string typed = Text();
  for (int index = 0, count = Count(); index < count; ++index) {
    const std::string item = Items()[index];
    if (!item.starts_with(typed)) continue;
    // Choosing the item replaces the text, so the caret is saved first. For "Ber" with the caret
    // at 3 and the item "Berlin", the selection starts at 3 and is 3 long, and the next character
    // typed overwrites "lin".
    const int caret = SelStart();
    SetItemIndex(index);
    SetSelStart(caret);
    return SetSelLength(static_cast<int>(item.size()) - caret);
  }
}

// Painting

int TVUXCustomComboBox::RowHeight() const { return ItemHeight() + (mru_list_ ? kSeparatorHeight : 0); }

void TVUXCustomComboBox::MeasureItem(int index, int& height) {
  // Read before the base call, so nothing of the control is touched after a handler has run.
  // Whatever height the handler sets is replaced.
  const int row_height = RowHeight();
  Base::MeasureItem(index, height);
  height = row_height;
}

void TVUXCustomComboBox::MeasureFixedRow(MEASUREITEMSTRUCT& item) const {
  // The system asks once for all rows of a fixed style, without MeasureItem, and they need the separator's room too.
  // The field keeps its own height.
  if (!mru_list_ || Style() != csOwnerDrawFixed || static_cast<int>(item.itemID) < 0) return;
  item.itemHeight = static_cast<UINT>(std::min(RowHeight(), kMaxItemHeight));
}

void TVUXCustomComboBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  const TLifeGuard alive(this);
  Base::DrawItem(index, rect, state);
  if (alive) DrawSeparator(index, rect, state);
}

void TVUXCustomComboBox::DrawSeparator(int index, const TRect& rect, TOwnerDrawState state) {
  // The field can show the same item as the last recent row but must not carry its lines. With no
  // recent rows the comparison is with -1, which no row of the list has. For a bottom of 20 the
  // lines lie at 17 and 19.
  if (index != recent_count_ - 1 || !DroppedDown() || state.Contains(odComboBoxEdit)) return;
  for (const int y : {rect.bottom - 3, rect.bottom - 1}) Canvas().FillRect({rect.left, y, rect.right, y + 1}, clBlack);
}

void TVUXCustomComboBox::PrepareItemText(TOwnerDrawState state) {
  if (state.Contains(odDisabled) && !state.Contains(odSelected)) Canvas().Font().SetColor(clInactiveCaption);
  Canvas().Brush().SetStyle(TBrushStyle::bsClear);
}

/// Draws on the window unless it is given a device context.
void TVUXCustomComboBox::DrawBorder(HDC dc, bool is_leaving) {
  if (!HandleAllocated() || (VUXThemesInUse() && VUXApplication().UseXPComboBox())) return;
  // Declared out here so that the device context lasts until the drawing is done and is released
  // on return.
  std::optional<TWindowDC> window;
  if (dc == nullptr) dc = window.emplace(WindowHandle()).Get();
  const TRect whole(0, 0, Width(), Height());
  // In the designer the control never counts as at rest, so even a flat one shows its sunken
  // border there.
  const bool is_at_rest = !IsDesigning() && !is_mouse_in_control_ && !Focused();
  if (flat_ && (is_at_rest || is_leaving)) {
    DrawFlatBorder(dc, whole);
  } else {
    DrawSunkenBorder(dc, whole);
  }
}

// Publishes by name what the base classes have declared, such as "MRUList" and "Search" from
// TVUXCustomComboBox.
void TVUXComboBox::Describe(TClassBuilder<Self>& type) {
  type.Publish({"About",         "Color",       "Ctl3D",       "DragCursor",   "DragMode",       "DropDownCount",
                "DropDownWidth", "Enabled",     "Flat",        "FocusControl", "Font",           "ImeMode",
                "ImeName",       "ItemHeight",  "Items",       "Interval",     "MaxLength",      "MRUList",
                "MRUMax",        "ParentColor", "ParentCtl3D", "ParentFont",   "ParentShowHint", "PopupMenu",
                "Search",        "ShowHint",    "Sorted",      "Style",        "TabOrder",       "TabStop",
                "Text",          "Visible"});
  type.Publish({"OnChange",      "OnClick",     "OnDblClick",  "OnDragDrop", "OnDragOver", "OnDrawItem", "OnDropDown",
                "OnEditClick",   "OnEndDrag",   "OnEnter",     "OnExit",     "OnKeyDown",  "OnKeyPress", "OnKeyUp",
                "OnMeasureItem", "OnMouseDown", "OnMouseMove", "OnMouseUp",  "OnSelect",   "OnStartDrag"});
  type.Publish(kComboPlacement);
}

}  // namespace vux
