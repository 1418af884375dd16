/*
 * Joins a list control's items to its window and to owner drawing. The items sit in a TListItems,
 * which CreateWnd moves into each new window and WM_DESTROY takes out again, so text, data and the
 * current index survive RecreateWnd. Requests to draw or measure reach Dispatch as CN_ messages
 * and end in the virtual DrawItem and MeasureItem, which raise the events.
 */
#include <vux/platform/stock/ListControl.h>

#include <algorithm>

namespace vux {
namespace {

constexpr int kTextIndent = 2;

}  // namespace

void TCustomListControl::Describe(TClassBuilder<Self>& type) {
  type.Declare("ItemHeight", &Self::ItemHeight, &Self::SetItemHeight).Stored(&Self::IsOwnerDrawn);
  type.Declare("ItemIndex", &Self::ItemIndex, &Self::SetItemIndex).Default(-1);
  type.Declare("Items", &Self::Items);
  type.Declare("ParentColor").Default(false);
  type.Declare("Sorted", &Self::Sorted, &Self::SetSorted).Default(false);
  type.Declare("TabStop").Default(true);
  type.Declare("OnDrawItem", &Self::OnDrawItem);
  type.Declare("OnMeasureItem", &Self::OnMeasureItem);
}

TCustomListControl::TCustomListControl(std::unique_ptr<TListItems> items) : items_(std::move(items)) {
  SetTabStop(true);
  SetParentColor(false);
}

void TCustomListControl::SetItemIndex(int value) {
  if (IsLoading()) {
    // SetCurrent turns an index outside the list into -1, so one applied before the items are
    // there would be lost.
    loaded_index_ = value;
  } else {
    items_->SetCurrent(value);
  }
}

std::string TCustomListControl::ItemText() const {
  const int index = ItemIndex();
  return HasItem(index) ? items_->Get(index) : std::string();
}

void TCustomListControl::SetItemHeight(int value) {
  if (value > 0 && StoreIfChanged(item_height_, value)) ItemHeightChanged();
}

void TCustomListControl::ItemHeightChanged() {
  if (IsOwnerDrawn()) RecreateWnd();
}

void TCustomListControl::SetSorted(bool value) {
  if (!StoreIfChanged(sorted_, value)) return;
  // Sort works on the stored entries alone, so the contents have to leave the window first; the
  // new window is then filled in the new order. Turning sorting off leaves the order as it is.
  items_->TakeFromWindow();
  if (sorted_) items_->Sort();
  RecreateWnd();
}

void TCustomListControl::Loaded() {
  const TLifeGuard alive(this);
  Base::Loaded();
  if (alive && loaded_index_) SetItemIndex(*std::exchange(loaded_index_, std::nullopt));
}

void TCustomListControl::CreateWnd() {
  const TLifeGuard alive(this);
  Base::CreateWnd();
  if (alive) items_->MoveToWindow();
}

void TCustomListControl::WndProc(TMessage& message) {
  if (message.Msg == WM_DESTROY) {
    // Once LeaveWindow has cleared the flag, TakeFromWindow returns at once, so a control that is
    // being destroyed does not copy its items out. Otherwise they are read before the base handles
    // the message, while the window still answers.
    if (IsDestroying()) items_->LeaveWindow();
    items_->TakeFromWindow();
  }
  Base::WndProc(message);
}

void TCustomListControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_DRAWITEM:
      message.Result = TRUE;
      return CNDrawItem(*message.LParamAs<DRAWITEMSTRUCT*>());
    case CN_MEASUREITEM:
      message.Result = TRUE;
      return CNMeasureItem(*message.LParamAs<MEASUREITEMSTRUCT*>());
    default:
      return Base::Dispatch(message);
  }
}

void TCustomListControl::CNDrawItem(const DRAWITEMSTRUCT& item) {
  const TCanvasLoan loan(canvas_, item.hDC);
  canvas_.SetFont(Font());
  canvas_.SetBrush(Brush());
  // The system sends an itemID of all ones for an empty list, which the cast makes -1.
  const int index = static_cast<int>(item.itemID);
  PaintItem(HasItem(index) ? index : -1, item.rcItem, TOwnerDrawState::FromBits(item.itemState));
}

void TCustomListControl::PaintItem(int index, const TRect& rect, TOwnerDrawState state) {
  const TLifeGuard alive(this);
  if (index >= 0 && state.Contains(odSelected)) {
    canvas_.Brush().SetColor(clHighlight);
    canvas_.Font().SetColor(clHighlightText);
  }
  canvas_.FillRect(rect);
  if (index >= 0) DrawItem(index, rect, state);
  // A handler called by DrawItem may destroy the control, and the canvas with it.
  if (alive && state.Contains(odFocused)) canvas_.DrawFocusRect(rect);
}

void TCustomListControl::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  if (OnDrawItem) return OnDrawItem(this, index, rect, state);
  canvas_.DrawText(items_->Get(index), rect.Inflated(-kTextIndent, 0),
                   DrawTextBiDiModeFlags(DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX));
}

void TCustomListControl::CNMeasureItem(MEASUREITEMSTRUCT& item) {
  int height = item_height_;
  const int index = static_cast<int>(item.itemID);
  if (HasVariableHeights()) MeasureItem(HasItem(index) ? index : -1, height);
  // A handler may leave any number here: 300 becomes 255, and 0 or -5 becomes 1, where the
  // unsigned field would turn -5 into a huge height.
  item.itemHeight = std::clamp(height, 1, kMaxItemHeight);
}

void TCustomListControl::MeasureItem(int index, int& height) { OnMeasureItem(this, index, height); }

}  // namespace vux
