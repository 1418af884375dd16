/*
 * Draws a list of titles in which one row is chosen and the row under the mouse is lit. Mouse and
 * keyboard both end in SetItemIndex, which ignores what is out of range, repaints and raises
 * OnChange. Painting and hit testing share RowHeight, which shrinks the rows as titles are added,
 * so a point always maps to the row drawn there.
 */
#include <examples/gallery/Navigator.h>

#include <algorithm>

namespace vux::gallery {
namespace {

constexpr int kRoomyRowHeight = 28;
constexpr int kTextIndent = 20;
constexpr int kMarkWidth = 4;
constexpr TColor kHotColor = RgbColor(45, 60, 82);
constexpr TColor kChosenColor = RgbColor(56, 76, 104);
constexpr TColor kMarkColor = RgbColor(255, 176, 59);

}  // namespace

TNavigator::TNavigator() {
  SetDoubleBuffered(true);
  SetTabStop(true);
}

void TNavigator::Describe(TClassBuilder<Self>& type) {
  type.Publish({"Align", "Font", "ParentColor"});
  type.Publish("OnChange", &Self::OnChange);
}

void TNavigator::Add(std::string_view title) {
  titles_.emplace_back(title);
  Invalidate();
}

void TNavigator::SetItemIndex(int value) {
  // This check lets callers pass any number: Up on the first row asks for -1 and nothing happens.
  // Choosing the same row again raises no event.
  if (value == item_index_ || value < 0 || value >= Count()) return;
  item_index_ = value;
  Invalidate();
  OnChange(this);
}

void TNavigator::SetHotIndex(int value) {
  // Stores the new value and compares the old one, so that moving the mouse within a row does not
  // repaint.
  if (std::exchange(hot_index_, value) != value) Invalidate();
}

void TNavigator::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_GETDLGCODE:
      // Asks for the arrow keys, which dialog-style keyboard handling would otherwise use to move
      // the focus.
      message.Result = DLGC_WANTARROWS;
      return;
    case CM_MOUSELEAVE:
      // No row has the index -1, so the highlight goes away.
      SetHotIndex(-1);
      break;
  }
  Base::Dispatch(message);
}

void TNavigator::KeyDown(WORD& key, TShiftState shift) {
  // `key` is a reference and the inherited method comes first, so a key that it changes is judged
  // by its new value here.
  Base::KeyDown(key, shift);
  if (key == VK_UP) SetItemIndex(item_index_ - 1);
  if (key == VK_DOWN) SetItemIndex(item_index_ + 1);
}

void TNavigator::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Base::MouseDown(button, shift, x, y);
  SetFocus();
  // With rows of 28 pixels, a click at 70 gives row 2. Below the last row the index is too large
  // and is ignored.
  SetItemIndex(y / RowHeight());
}

void TNavigator::MouseMove(TShiftState shift, int x, int y) {
  Base::MouseMove(shift, x, y);
  // Below the last row this index matches none, so nothing is lit.
  SetHotIndex(y / RowHeight());
}

/// The rows close up rather than scroll.
int TNavigator::RowHeight() const { return std::clamp(ClientHeight() / std::max(Count(), 1), 1, kRoomyRowHeight); }

void TNavigator::Paint() {
  Canvas().FillRect(ClientRect(), Color());
  Canvas().SetFont(Font());
  Canvas().Brush().SetStyle(TBrushStyle::bsClear);
  for (int index = 0; index < Count(); ++index) PaintRow(index);
}

void TNavigator::PaintRow(int index) {
  // Ten titles in a height of 200 make rows of 20; in 400 they would be 40 but stop at 28.
  TRect row = Bounds(0, index * RowHeight(), ClientWidth(), RowHeight());
  const bool is_chosen = index == item_index_;
  if (is_chosen) {
    Canvas().FillRect(row, kChosenColor);
    Canvas().FillRect({0, row.top, kMarkWidth, row.bottom}, kMarkColor);
  } else if (index == hot_index_) {
    Canvas().FillRect(row, kHotColor);
  }
  // Moved in only now, because the backgrounds above fill the full width.
  row.left = kTextIndent;
  Canvas().Font().SetColor(is_chosen ? clWhite : Font().Color());
  Canvas().DrawText(titles_[index], row, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

}  // namespace vux::gallery
