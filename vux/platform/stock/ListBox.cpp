/*
 * Wraps the system's list box and adds multiple selection, virtual lists and search by typing. The
 * nested TItems hides where the state lives: in the window while it exists, otherwise in entries,
 * and for a virtual list in a count and the answers of event handlers. Many setters recreate the
 * window, so selection and scroll position are carried across. Handlers may destroy the control,
 * which is why methods that go on after calling them hold a TLifeGuard and test it.
 */
#include <vux/platform/stock/ListBox.h>

#include <vux/platform/stock/ControlBorder.h>

#include <algorithm>

namespace vux {
namespace {

// Filled by position, so the order must match the fields of TListMessages.
constexpr TListMessages kListBoxMessages = {
    LB_ADDSTRING,  LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT,  LB_GETTEXT,
    LB_GETTEXTLEN, LB_GETITEMDATA,  LB_SETITEMDATA,  LB_GETCURSEL,    LB_SETCURSEL,
};

/// After so many milliseconds a typed character starts a new search.
constexpr DWORD kTypingPause = 500;

}  // namespace

/// Adds multiple selection and the virtual styles. A virtual list has entries only up to its last selected item.
class TCustomListBox::TItems : public TListItems {
 public:
  explicit TItems(TCustomListBox* box) : TListItems(*box, kListBoxMessages), box_(*box) {}

  int Count() const override { return box_.IsVirtual() ? virtual_count_ : TListItems::Count(); }

  void SetVirtualCount(int count) {
    // Entries and current item are cut back with the count, so that neither points past the end:
    // going from 10 items to 4 with item 6 current leaves -1.
    virtual_count_ = count;
    if (std::ssize(entries_) > count) entries_.resize(count);
    if (current_ >= count) current_ = -1;
    if (IsInWindow()) Send(LB_SETCOUNT, count);
  }

  std::string Get(int index) const override {
    if (!box_.IsVirtual()) return TListItems::Get(index);
    std::string text;
    // Checked first, so that the handler is never asked for an item outside the list.
    CheckedIndex(index, Count());
    box_.OnData(&box_, index, text);
    return text;
  }

  TItemData Objects(int index) const override {
    if (!box_.IsVirtual()) return TListItems::Objects(index);
    TItemData data = 0;
    CheckedIndex(index, Count());
    box_.OnDataObject(&box_, index, data);
    return data;
  }

  void SetObjects(int index, TItemData data) override {
    RequireStored();
    TListItems::SetObjects(index, data);
  }

  int IndexOf(std::string_view text) const override {
    // Without a handler a virtual list also falls back on the base class's search.
    return box_.IsVirtual() && box_.OnDataFind ? box_.OnDataFind(&box_, text) : TListItems::IndexOf(text);
  }

  int Add(std::string_view text) override {
    RequireStored();
    return TListItems::Add(text);
  }

  void Insert(int index, std::string_view text) override {
    RequireStored();
    TListItems::Insert(index, text);
  }

  void Delete(int index) override {
    if (!box_.IsVirtual()) return TListItems::Delete(index);
    CheckedIndex(index, Count());
    // Only the count shrinks, as the texts belong to whoever answers OnData; the index serves for
    // the check alone.
    SetVirtualCount(virtual_count_ - 1);
  }

  void Clear() override {
    virtual_count_ = 0;
    TListItems::Clear();
  }

  int Current() const override {
    if (!box_.multi_select_ || !IsInWindow()) return TListItems::Current();
    // With multiple selection the current item is the one with the caret, which need not be
    // selected.
    return IsEmpty() ? -1 : static_cast<int>(Send(LB_GETCARETINDEX));
  }

  void SetCurrent(int index) override {
    if (!box_.multi_select_ || !IsInWindow()) return TListItems::SetCurrent(index);
    // An index outside the list, -1 included, leaves the caret where it is.
    if (box_.HasItem(index)) Send(LB_SETCARETINDEX, index);
  }

  bool IsSelected(int index) const override {
    if (!box_.multi_select_) return TListItems::IsSelected(index);
    // LB_GETSEL answers -1 on failure, hence the comparison with 0. Outside the window a virtual
    // list's entries may be shorter than its count, and an item beyond them counts as not
    // selected.
    return IsInWindow() ? Send(LB_GETSEL, index) > 0 : index < std::ssize(entries_) && entries_[index].selected;
  }

  void Select(int index, bool selected) override {
    if (!box_.multi_select_) return TListItems::Select(index, selected);
    if (IsInWindow()) {
      Send(LB_SETSEL, selected, index);
    } else {
      Entry(index).selected = selected;
    }
  }

 protected:
  void FillWindow() override {
    if (box_.IsVirtual()) {
      Send(LB_SETCOUNT, virtual_count_);
    } else {
      TListItems::FillWindow();
    }
    // Runs after the items are in the window, since only an existing item can be selected.
    for (int index = 0; box_.multi_select_ && index < std::ssize(entries_); ++index) {
      if (entries_[index].selected) Send(LB_SETSEL, TRUE, index);
    }
  }

  void ReadWindow() override {
    if (!box_.IsVirtual()) return TListItems::ReadWindow();
    // SelCount is -1 without multiple selection, and the lower bound of 0 keeps that from becoming
    // a vector size.
    std::vector<int> selected(std::max(box_.SelCount(), 0));
    if (!selected.empty()) Send(LB_GETSELITEMS, selected.size(), ToLParam(selected.data()));
    // Selected items 2 and 5 need just six entries, however long the virtual list is.
    for (const int index : selected) Entry(index).selected = true;
  }

 private:
  TEntry& Entry(int index) {
    // The entries grow up to the index asked for. Growing may move them, so the reference returned
    // holds only until the next call.
    if (index >= std::ssize(entries_)) entries_.resize(index + 1);
    return entries_[index];
  }

  void RequireStored() const {
    if (box_.IsVirtual()) throw EInvalidOperation("The items of a virtual list box cannot be changed");
  }

  TCustomListBox& box_;
  int virtual_count_ = 0;
};

void TCustomListBox::Describe(TClassBuilder<Self>& type) {
  type.Declare("AutoComplete", &Self::AutoComplete, &Self::SetAutoComplete).Default(true);
  type.Declare("BorderStyle", &Self::BorderStyle, &Self::SetBorderStyle).Default(TBorderStyle::bsSingle);
  type.Declare("Columns", &Self::Columns, &Self::SetColumns).Default(0);
  type.Declare("ExtendedSelect", &Self::ExtendedSelect, &Self::SetExtendedSelect).Default(true);
  type.Declare("IntegralHeight", &Self::IntegralHeight, &Self::SetIntegralHeight).Default(false);
  type.Declare("Items").Stored(&Self::IsItemsStored);
  type.Declare("MultiSelect", &Self::MultiSelect, &Self::SetMultiSelect).Default(false);
  type.Declare("Style", &Self::Style, &Self::SetStyle).Default(lbStandard);
  type.Declare("TabWidth", &Self::TabWidth, &Self::SetTabWidth).Default(0);
  type.Declare("OnData", &Self::OnData);
  type.Declare("OnDataFind", &Self::OnDataFind);
  type.Declare("OnDataObject", &Self::OnDataObject);
}

// The items are created before the box's own fields, so the constructor of TItems may only keep
// the reference to the box.
TCustomListBox::TCustomListBox() : Base(std::make_unique<TItems>(this)) {
  SetControlStyle({csDoubleClicks});
  SetSize(121, 97);
}

// The cast holds because the constructor hands a TItems to the base class.
TCustomListBox::TItems& TCustomListBox::BoxItems() const { return static_cast<TItems&>(ListItems()); }

// Properties

void TCustomListBox::SetStyle(TListBoxStyle value) {
  if (style_ == value) return;
  // Stored texts mean nothing to a virtual list, nor its count to a stored one, so crossing over
  // empties the list. It happens before style_ changes, while the items still work in the old
  // mode. Going from lbStandard to an owner-drawn stored style keeps them.
  if (IsVirtual() != (value == lbVirtual || value == lbVirtualOwnerDraw)) Items().Clear();
  style_ = value;
  RecreateWnd();
}

void TCustomListBox::SetCount(int value) {
  if (!IsVirtual()) throw EInvalidOperation("Only a virtual list box can be given a count");
  BoxItems().SetVirtualCount(std::max(value, 0));
  Invalidate();
}

void TCustomListBox::SetBorderStyle(TBorderStyle value) {
  if (StoreIfChanged(border_style_, value)) RecreateWnd();
}

void TCustomListBox::SetColumns(int value) {
  if (StoreIfChanged(columns_, std::max(value, 0))) RecreateWnd();
}

void TCustomListBox::SetIntegralHeight(bool value) {
  if (StoreIfChanged(integral_height_, value)) RecreateWnd();
}

int TCustomListBox::ItemHeight() const {
  // An owner-drawn box uses the height that was set; otherwise the window, once there is one,
  // knows the height it took from the font.
  if (IsOwnerDrawn() || !HandleAllocated()) return Base::ItemHeight();
  return static_cast<int>(SendMessageA(WindowHandle(), LB_GETITEMHEIGHT, 0, 0));
}

void TCustomListBox::SetTabWidth(int value) {
  if (StoreIfChanged(tab_width_, std::max(value, 0))) RecreateWnd();
}

// Selection

void TCustomListBox::SetMultiSelect(bool value) {
  if (multi_select_ == value) return;
  // The state is fetched before multi_select_ changes, because the flag decides how selection is
  // read, cleared and written.
  ListItems().TakeFromWindow();
  const int current = ListItems().Current();
  // Only the current item can stay selected. If 2 and 5 are selected and 5 is current, 5 remains;
  // if the current item is not selected, nothing does.
  const bool stays_selected = current >= 0 && Selected(current);
  // Has to run under the old mode, which knows where the old selection is kept.
  ClearSelection();
  multi_select_ = value;
  ListItems().SetCurrent(stays_selected ? current : -1);
  if (stays_selected) SetSelected(current, true);
  RecreateWnd();
}

void TCustomListBox::SetExtendedSelect(bool value) {
  if (StoreIfChanged(extended_select_, value)) RecreateWnd();
}

bool TCustomListBox::Selected(int index) const {
  CheckedIndex(index, Count());
  return ListItems().IsSelected(index);
}

void TCustomListBox::SetSelected(int index, bool value) {
  CheckedIndex(index, Count());
  ListItems().Select(index, value);
}

int TCustomListBox::SelCount() const {
  // A list with single selection has no count, and -1 says so, as LB_GETSELCOUNT does.
  if (!multi_select_) return -1;
  if (ListItems().IsInWindow()) return static_cast<int>(SendMessageA(WindowHandle(), LB_GETSELCOUNT, 0, 0));
  int count = 0;
  for (int index = 0; index < Count(); ++index) count += Selected(index);
  return count;
}

void TCustomListBox::ClearSelection() {
  if (!multi_select_) return ListItems().SetCurrent(-1);
  if (ListItems().IsInWindow()) {
    // The index -1 makes LB_SETSEL apply to all items at once.
    Perform(LB_SETSEL, FALSE, -1);
    return;
  }
  for (int index = 0; index < Count(); ++index) {
    if (Selected(index)) SetSelected(index, false);
  }
}

void TCustomListBox::DeleteSelected() {
  std::vector<int> doomed;
  // Collected from the end, so that each deletion leaves the remaining indexes valid. With 1 and 4
  // selected, 4 goes first; the other way round it would have become 3.
  for (int index = Count() - 1; index >= 0; --index) {
    if (Selected(index)) doomed.push_back(index);
  }
  const TUpdateScope update(Items());
  for (const int index : doomed) Items().Delete(index);
}

void TCustomListBox::SelectByUser(int index) {
  // In plain multiple selection just the caret moves, and the items selected so far stay so.
  if (!multi_select_ || extended_select_) {
    ClearSelection();
    SetSelected(index, true);
  }
  SetItemIndex(index);
  // The system does not report a selection made by message, so the box sends itself the
  // notification and Dispatch calls Changed and Click. Their handlers may destroy the box, so this
  // must stay the last step.
  Perform(CN_COMMAND, MAKEWPARAM(0, LBN_SELCHANGE), ToLParam(WindowHandle()));
}

// Geometry

int TCustomListBox::TopIndex() const {
  return ListItems().IsInWindow() ? static_cast<int>(SendMessageA(WindowHandle(), LB_GETTOPINDEX, 0, 0)) : top_index_;
}

void TCustomListBox::SetTopIndex(int value) {
  // For an empty list the upper bound would be -1, below the lower one, which std::clamp does not
  // allow; the inner maximum makes it 0.
  top_index_ = std::clamp(value, 0, std::max(Count() - 1, 0));
  if (ListItems().IsInWindow()) Perform(LB_SETTOPINDEX, top_index_);
}

TRect TCustomListBox::ItemRect(int index) {
  TRect rect;
  if (HasItem(index)) SendMessageA(Handle(), LB_GETITEMRECT, index, ToLParam(&rect));
  return rect;
}

int TCustomListBox::ItemAtPos(TPoint pos, bool existing) {
  HandleNeeded();
  const TRect client = ClientRect();
  if (!client.Contains(pos)) return -1;
  for (int index = TopIndex(), count = Count(); index < count; ++index) {
    const TRect rect = ItemRect(index);
    // Items further on cannot be visible: in a single column they start below the client area, in
    // several columns to the right of it.
    if (rect.top >= client.bottom || rect.left >= client.right) break;
    if (rect.Contains(pos)) return index;
  }
  // Inside the box but on no item, the answer is either none or the position after the last item,
  // which suits an insertion.
  return existing ? -1 : Count();
}

// The window

void TCustomListBox::CreateParams(TCreateParams& params) {
  // Indexed by the ordinal of the style, so the rows must follow the order of TListBoxStyle.
  // LBS_NODATA requires LBS_OWNERDRAWFIXED and excludes LBS_HASSTRINGS.
  constexpr DWORD kStyles[] = {
      LBS_HASSTRINGS,
      LBS_HASSTRINGS | LBS_OWNERDRAWFIXED,
      LBS_HASSTRINGS | LBS_OWNERDRAWVARIABLE,
      LBS_NODATA | LBS_OWNERDRAWFIXED,
      LBS_NODATA | LBS_OWNERDRAWFIXED,
  };
  Base::CreateParams(params);
  CreateSubClass(params, "LISTBOX");
  params.Style |= WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | kStyles[Ord(style_)];
  // LBS_NODATA does not go together with LBS_SORT.
  if (Sorted() && !IsVirtual()) params.Style |= LBS_SORT;
  if (multi_select_) params.Style |= extended_select_ ? LBS_EXTENDEDSEL : LBS_MULTIPLESEL;
  if (!integral_height_) params.Style |= LBS_NOINTEGRALHEIGHT;
  if (columns_ > 0) params.Style |= LBS_MULTICOLUMN;
  if (tab_width_ > 0) params.Style |= LBS_USETABSTOPS;
  AddBorderStyle(params, border_style_, Ctl3D());
}

void TCustomListBox::CreateWnd() {
  const TLifeGuard alive(this);
  // Remembered before the window exists, as its creation can change the bounds.
  const TRect bounds = BoundsRect();
  Base::CreateWnd();
  if (!alive) return;
  // The system grows a new list box by its border.
  SetWindowPos(WindowHandle(), nullptr, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
  // A single tab stop is repeated by the system at every multiple of its distance.
  if (tab_width_ > 0) Perform(LB_SETTABSTOPS, 1, ToLParam(&tab_width_));
  ApplyColumnWidth();
  // Restores the scroll position that WndProc saved when the previous window was destroyed.
  if (top_index_ > 0) SetTopIndex(top_index_);
}

void TCustomListBox::ApplyColumnWidth() {
  // A client width of 200 with 3 columns gives 66; the minimum of 1 covers a box narrower than its
  // column count.
  if (columns_ > 0) Perform(LB_SETCOLUMNWIDTH, std::max(ClientWidth() / columns_, 1));
}

void TCustomListBox::WndProc(TMessage& message) {
  const TLifeGuard alive(this);
  // The last moment at which the window can still be asked.
  if (message.Msg == WM_DESTROY) top_index_ = TopIndex();
  if (message.Msg == WM_LBUTTONDOWN && DragMode() == TDragMode::dmAutomatic && !IsDesigning()) {
    // The press starts a drag and never reaches the system, yet should choose what is dragged.
    const int index = ItemAtPos(message.Pos(), true);
    // An item already selected is left alone, so that a drag can take the whole multiple selection
    // along.
    if (index >= 0 && !Selected(index)) SelectByUser(index);
  }
  if (alive) Base::WndProc(message);
}

void TCustomListBox::Dispatch(TMessage& message) {
  const TLifeGuard alive(this);
  switch (message.Msg) {
    case CN_COMMAND:
      if (message.NotifyCode() == LBN_DBLCLK) return DblClick();
      // Other notifications end here without reaching the base class.
      if (message.NotifyCode() != LBN_SELCHANGE) return;
      Changed();
      if (alive) Click();
      return;
    case WM_SIZE:
      ApplyColumnWidth();
      break;
    case CM_CTL3DCHANGED:
      RecreateWnd();
      break;
    case LB_SETITEMHEIGHT:
      if (IsItemHeight(message.LParam)) break;
      // A height that IsItemHeight rejects is answered like a failure of the system and never
      // reaches the window.
      message.Result = LB_ERR;
      return;
  }
  if (alive) Base::Dispatch(message);
}

void TCustomListBox::KeyPress(char& key) {
  const TLifeGuard alive(this);
  Base::KeyPress(key);
  // The base class or a handler may have used up the key by setting it to 0.
  if (!alive || !auto_complete_ || key == 0) return;

  const DWORD now = GetTickCount();
  // Keys at 1000 and 1400 ms belong to one search; the next at 1900 starts anew, as the pause has
  // reached 500. The unsigned difference stays right when the tick count wraps round.
  if (now - std::exchange(last_typed_at_, now) >= kTypingPause) typed_.clear();
  if (key == VK_BACK && !typed_.empty()) {
    typed_.pop_back();
  } else if (static_cast<unsigned char>(key) > ' ' || (key == ' ' && !typed_.empty())) {
    // A space counts only inside a search already begun; at the start it is left to the window.
    typed_ += key;
  } else {
    return;
  }
  // The key is used up even if nothing matches, so the window does not start a search of its own.
  key = 0;
  if (typed_.empty()) return;
  // Starting after -1 searches from the top for an item that begins with the typed text,
  // regardless of case.
  const int index = IsVirtual() ? (OnDataFind ? OnDataFind(this, typed_) : -1)
                                : static_cast<int>(Perform(LB_FINDSTRING, -1, ToLParam(typed_.c_str())));
  // The life guard is tested first, since OnDataFind may have destroyed the box; HasItem then
  // turns away -1, the answer for no match.
  if (alive && HasItem(index)) SelectByUser(index);
}

// Makes the properties declared by the base classes visible under the same names.
void TListBox::Describe(TClassBuilder<Self>& type) {
  type.Publish({"Style", "AutoComplete", "BorderStyle", "Columns", "Enabled", "ExtendedSelect", "IntegralHeight"});
  type.Publish({"ItemHeight", "Items", "MultiSelect", "PopupMenu", "Sorted", "TabWidth", "Visible"});
  type.Publish(kLayoutProperties);
  type.Publish(kBiDiProperties);
  type.Publish(kColorProperties);
  type.Publish(kCtl3DProperties);
  type.Publish(kDragProperties);
  type.Publish(kFontProperties);
  type.Publish(kHintProperties);
  type.Publish(kImeProperties);
  type.Publish(kTabProperties);
  type.Publish({"OnContextPopup", "OnData", "OnDataFind", "OnDataObject", "OnDrawItem", "OnMeasureItem"});
  type.Publish(kClickEvents);
  type.Publish(kDockEvents);
  type.Publish(kDragEvents);
  type.Publish(kFocusEvents);
  type.Publish(kKeyEvents);
  type.Publish(kMouseEvents);
}

}  // namespace vux
