#include <designer/PropertyGrid.h>

#include <designer/Theme.h>
#include <vux/platform/ide/ObjectProperties.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/ListBox.h>
#include <vux/platform/windowing/Application.h>

#include <algorithm>

namespace vux::designer {
namespace {

using enum TPropertyAttribute;

constexpr int kRowHeight = 20;
constexpr int kIndent = 14;
constexpr int kButtonWidth = 18;
constexpr int kNamePercent = 48;
constexpr int kMostListLines = 12;
constexpr int kWheelRows = 3;

/// The part of a cell that an editor draws in, and that the edit covers.
TRect Padded(const TRect& cell) { return {cell.left + 4, cell.top + 2, cell.right - 1, cell.bottom - 2}; }

void DrawArrow(TCanvas& canvas, TPoint center, bool points_down, TColor color) {
  for (int step = 0; step < 4; ++step) {
    const int reach = 3 - step;
    canvas.FillRect(points_down ? Bounds(center.x - reach, center.y - 2 + step, 2 * reach + 1, 1)
                                : Bounds(center.x - 1 + step, center.y - reach, 1, 2 * reach + 1),
                    color);
  }
}

}  // namespace

/// Offers its keys to the grid before the form or the system's edit can take them.
class TPropertyGrid::TValueEdit : public TEdit {
 public:
  explicit TValueEdit(TPropertyGrid& grid) : grid_(grid) {}

 protected:
  void Dispatch(TMessage& message) override {
    const bool is_key = message.Msg == CN_KEYDOWN || message.Msg == CN_SYSKEYDOWN;
    if (is_key && grid_.HandleKey(message.CharCode(), message.KeyShift())) {
      message.Result = 1;
    } else if (message.Msg == WM_LBUTTONDBLCLK && (grid_.CurrentHas(paValueList) || grid_.CurrentHas(paDialog))) {
      grid_.EditCurrent();
    } else {
      if (message.Msg == WM_KILLFOCUS) PostMessageA(grid_.Handle(), CM_LOSTFOCUS, 0, 0);
      TEdit::Dispatch(message);
    }
  }

 private:
  TPropertyGrid& grid_;
};

void TPropertyGrid::AfterConstruction() {
  TCustomControl::AfterConstruction();
  SetColor(clWhite);
  SetDoubleBuffered(true);

  edit_ = Create<TValueEdit>(this, *this);
  edit_->SetBorderStyle(TBorderStyle::bsNone);
  edit_->SetVisible(false);
  edit_->SetParent(this);
  edit_->OnChange = {this, &TPropertyGrid::EditChange};

  list_ = Create<TListBox>(this);
  list_->SetVisible(false);
  list_->SetCtl3D(false);
  list_->SetTabStop(false);
  list_->SetParent(this);
  list_->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
    list_->SetItemIndex(list_->ItemAtPos({x, y}, true));
    CloseUp(list_->ClientRect().Contains({x, y}));
  };
}

void TPropertyGrid::CreateParams(TCreateParams& params) {
  TCustomControl::CreateParams(params);
  params.Style |= WS_CLIPCHILDREN;  // the scroll bar comes and goes with rows to hide
}

void TPropertyGrid::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_VSCROLL:
      return WMVScroll(message);
    case CM_LOSTFOCUS:  // posted, since a complaint about the text must not come up while the focus is on its way
      if (edit_->Focused() || list_->Focused()) return;
      CloseUp(false);
      return Commit();
  }
  TCustomControl::Dispatch(message);
}

// The rows

void TPropertyGrid::SetDesigner(IDesigner* value) {
  is_typed_ = false;
  designer_ = value;
  ListRows();
}

void TPropertyGrid::SetView(TInspectorView value) {
  Commit();
  view_ = value;
  top_ = 0;
  ListRows();
}

void TPropertyGrid::Rebuild() {
  Application().Attempt(this, [this] { Commit(); });
  ListRows();
}

void TPropertyGrid::RefreshValues() {
  if (is_updating_live_ || is_typed_) return Invalidate();
  ListRows();  // a change may have replaced a sub-object
}

void TPropertyGrid::ListRows() {
  CloseUp(false);
  rows_ = designer_ ? ListProperties(*designer_, view_, toggled_) : std::vector<TPropertyRow>();
  current_ = IndexOf(current_path_);
  LoadEdit();
  ScrollTo(top_);
}

int TPropertyGrid::IndexOf(std::string_view path) const {
  const auto found = std::ranges::find(rows_, path, &TPropertyRow::path);
  return found != rows_.end() ? static_cast<int>(found - rows_.begin()) : -1;
}

void TPropertyGrid::SelectRow(int index) {
  const std::string path = index >= 0 ? rows_.at(index).path : "";
  CloseUp(false);
  Commit();
  current_path_ = path;
  current_ = IndexOf(path);
  LoadEdit();
  ScrollTo(current_ < 0 ? top_ : std::clamp(top_, current_ - PageSize() + 1, current_));
  if (!edit_->CanFocus()) return;
  edit_->SetFocus();
  edit_->SelectAll();
}

void TPropertyGrid::Toggle(int index) {
  if (index < 0 || !rows_[index].can_expand) return;
  if (toggled_.erase(rows_[index].path) == 0) toggled_.insert(rows_[index].path);
  ListRows();
}

std::shared_ptr<TPropertyEditor> TPropertyGrid::CurrentEditor() const {
  const bool is_usable = current_ >= 0 && rows_[current_].editor && rows_[current_].editor->IsAlive();
  return is_usable ? rows_[current_].editor : nullptr;
}

bool TPropertyGrid::CurrentHas(TPropertyAttribute attribute) const {
  const auto editor = CurrentEditor();
  return editor && editor->GetAttributes().Contains(attribute);
}

// Geometry and scrolling

TRect TPropertyGrid::RowRect(int index) const {
  return Bounds(0, (index - top_) * kRowHeight, ClientWidth(), kRowHeight - 1);
}

TRect TPropertyGrid::NameRect(int index) const {
  const TRect row = RowRect(index);
  return {row.left, row.top, row.right * kNamePercent / 100, row.bottom};
}

TRect TPropertyGrid::ValueRect(int index) const {
  const TRect row = RowRect(index);
  return {NameRect(index).right + 1, row.top, row.right, row.bottom};
}

TRect TPropertyGrid::DialogButtonRect() const {
  const TRect cell = ValueRect(current_);
  return {cell.right - (CurrentHas(paDialog) ? kButtonWidth : 0), cell.top, cell.right, cell.bottom};
}

TRect TPropertyGrid::ListButtonRect() const {
  const TRect next = DialogButtonRect();
  return {next.left - (CurrentHas(paValueList) ? kButtonWidth : 0), next.top, next.left, next.bottom};
}

int TPropertyGrid::PageSize() const { return std::max(ClientHeight() / kRowHeight, 1); }

void TPropertyGrid::ScrollTo(int top) {
  const int count = static_cast<int>(rows_.size());
  top_ = std::clamp(top, 0, std::max(count - PageSize(), 0));
  if (HandleAllocated()) {
    const SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, count - 1, UINT(PageSize()), top_, 0};
    SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
  }
  PlaceEdit();
  Invalidate();
}

void TPropertyGrid::WMVScroll(const TMessage& message) {
  CloseUp(false);
  switch (message.WParamLo()) {
    case SB_LINEUP:
      return ScrollTo(top_ - 1);
    case SB_LINEDOWN:
      return ScrollTo(top_ + 1);
    case SB_PAGEUP:
      return ScrollTo(top_ - PageSize());
    case SB_PAGEDOWN:
      return ScrollTo(top_ + PageSize());
    case SB_THUMBTRACK:
      return ScrollTo(message.WParamHi());
  }
}

bool TPropertyGrid::DoMouseWheel(TShiftState, int delta, TPoint) {
  if (list_->Visible()) {
    list_->SetTopIndex(std::max(list_->TopIndex() - kWheelRows * delta / WHEEL_DELTA, 0));
  } else {
    ScrollTo(top_ - kWheelRows * delta / WHEEL_DELTA);
  }
  return true;
}

void TPropertyGrid::Resize() {
  if (edit_ != nullptr) ScrollTo(top_);
}

// The edit

void TPropertyGrid::PlaceEdit() {
  const TRect cell = ValueRect(current_);
  edit_->SetBoundsRect(Padded({cell.left, cell.top + 1, ListButtonRect().left, cell.bottom}));
  edit_->SetVisible(CurrentEditor() != nullptr);
}

void TPropertyGrid::LoadEdit() {
  const TScopedMember loading(this, is_loading_edit_, true);
  const auto editor = CurrentEditor();
  const std::string text = editor && editor->AllEqual() ? editor->GetValue() : "";
  // One line cannot hold several, so typing there would lose some. An object without a list of values has no text.
  const bool is_object = dynamic_cast<const TClassProperty*>(editor.get()) != nullptr && !CurrentHas(paValueList);
  edit_->SetReadOnly(CurrentHas(paReadOnly) || is_object || text.find('\n') != std::string::npos);
  edit_->SetText(text);
  if (edit_->Focused()) edit_->SelectAll();
  is_typed_ = false;
}

void TPropertyGrid::EditChange(TObject*) {
  if (is_loading_edit_) return;
  is_typed_ = !CurrentHas(paAutoUpdate);
  if (is_typed_) return;
  const TScopedMember updating(this, is_updating_live_, true);
  CurrentEditor()->SetValue(edit_->Text());
}

void TPropertyGrid::Commit() {
  if (is_typed_) StoreText(edit_->Text());
}

void TPropertyGrid::StoreText(const std::string& text) {
  const auto editor = CurrentEditor();
  LoadEdit();
  if (editor && (!editor->AllEqual() || editor->GetValue() != text)) editor->SetValue(text);
}

void TPropertyGrid::EditCurrent() {
  CloseUp(false);
  Commit();
  if (CurrentHas(paSubProperties) && !CurrentHas(paDialog)) return Toggle(current_);
  if (const auto editor = CurrentEditor()) editor->Edit();
  ListRows();
}

// The list of values

void TPropertyGrid::DropDown() {
  Commit();
  if (!CurrentHas(paValueList)) return;
  std::vector<std::string> values = CurrentEditor()->GetValues();
  if (CurrentHas(paSortList))
    std::ranges::sort(values, [](const auto& a, const auto& b) { return CompareText(a, b) < 0; });
  list_->HandleNeeded();
  list_->Clear();
  for (const std::string& value : values) list_->Items().Add(value);

  const TRect cell = ValueRect(current_);
  const int height = std::clamp(list_->Count(), 1, kMostListLines) * list_->ItemHeight() + 2;
  const bool fits_below = cell.bottom + height <= ClientHeight() || cell.top < height;
  list_->SetBounds(cell.left - 1, fits_below ? cell.bottom : cell.top - height, cell.Width() + 1, height);
  list_->SetItemIndex(list_->Items().IndexOf(edit_->Text()));
  list_->Show();
  list_->BringToFront();
}

void TPropertyGrid::CloseUp(bool accept) {
  if (!list_->Visible()) return;
  if (list_->Focused() && edit_->CanFocus()) edit_->SetFocus();
  list_->Hide();
  if (accept && list_->ItemIndex() >= 0) StoreText(list_->ItemText());
}

// Input

void TPropertyGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button != mbLeft) return;
  SetMouseCapture(false);  // a dialog may follow
  const bool was_dropped = list_->Visible();
  if (DialogButtonRect().Contains({x, y})) return EditCurrent();
  if (ListButtonRect().Contains({x, y})) {
    SelectRow(current_);
    if (!was_dropped) DropDown();
    return;
  }
  const int index = top_ + y / kRowHeight;
  if (index >= std::ssize(rows_)) return CloseUp(false);
  const bool hits_arrow = !rows_[index].editor || x < (rows_[index].depth + 1) * kIndent + 4;
  SelectRow(index);
  if (hits_arrow || (shift.Contains(ssDouble) && x < NameRect(index).right)) Toggle(current_);
}

bool TPropertyGrid::HandleKey(WORD key, TShiftState shift) {
  const bool is_dropped = list_->Visible();
  const int step = key == VK_UP ? -1 : key == VK_DOWN ? 1 : key == VK_PRIOR ? -PageSize() : PageSize();
  switch (key) {
    case VK_RETURN:
      is_dropped ? CloseUp(true) : shift.Contains(ssCtrl) ? EditCurrent() : Commit();
      return true;
    case VK_ESCAPE:
      is_dropped ? CloseUp(false) : LoadEdit();
      return true;
    case VK_LEFT:
    case VK_RIGHT:
      if (edit_->ReadOnly() && current_ >= 0 && rows_[current_].is_expanded == (key == VK_LEFT)) Toggle(current_);
      return edit_->ReadOnly();
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
      if (shift.Contains(ssAlt)) {
        is_dropped ? CloseUp(true) : DropDown();
      } else if (is_dropped) {
        list_->SetItemIndex(std::min(std::max(list_->ItemIndex() + step, 0), list_->Count() - 1));
      } else {
        SelectRow(NeighbourOfCurrent(step));
      }
      return true;
  }
  return false;
}

/// The property about `distance` rows away; headings are passed over.
int TPropertyGrid::NeighbourOfCurrent(int distance) const {
  const int last = static_cast<int>(rows_.size()) - 1;
  int index = std::min(std::max(current_ + distance, 0), last);
  while (index >= 0 && index <= last && !rows_[index].editor) index += distance < 0 ? -1 : 1;
  return index >= 0 && index <= last ? index : current_;
}

// Painting

void TPropertyGrid::Paint() {
  const int end = std::min<int>(top_ + PageSize() + 1, std::ssize(rows_));
  for (int index = top_; index < end; ++index) PaintRow(index);
  PaintButtons();
}

void TPropertyGrid::PaintRow(int index) {
  TCanvas& canvas = Canvas();
  const TPropertyRow& row = rows_[index];
  const TRect line = RowRect(index);
  const TColor name_color = index == current_ && row.editor ? kHighlightColor : row.editor ? kPanelColor : kRuleColor;
  canvas.FillRect({line.left, line.top, line.right, line.bottom + 1}, kRuleColor);
  canvas.FillRect(NameRect(index), name_color);
  canvas.Brush().SetColor(name_color);
  canvas.SetFont(Font());
  canvas.Font().SetColor(kTextColor);

  TRect name = Padded(NameRect(index));
  name.left += row.depth * kIndent;
  if (row.can_expand)
    DrawArrow(canvas, {name.left + kIndent / 2 - 2, line.CenterPoint().y}, row.is_expanded, kQuietTextColor);
  name.left += kIndent - 2;
  if (!row.editor) {
    canvas.Font().SetStyle({TFontStyle::fsBold});
    canvas.TextOut(name.left + 1, name.top + 1, row.path);
  } else if (row.editor->IsAlive()) {
    PaintCells(*row.editor, index, name);
  }
}

void TPropertyGrid::PaintCells(const TPropertyEditor& editor, int index, const TRect& name) {
  TCanvas& canvas = Canvas();
  const TSavedCanvas saved(canvas);
  editor.PropDrawName(canvas, name, index == current_);
  canvas.FillRect(ValueRect(index), clWhite);
  if (index == current_) return;

  const TRect value = Padded(ValueRect(index));
  IntersectClipRect(canvas.Handle(), value.left, value.top, value.right, value.bottom);
  canvas.Brush().SetColor(clWhite);
  if (!editor.IsDefault()) canvas.Font().SetStyle({TFontStyle::fsBold});
  editor.PropDrawValue(canvas, value, false);
}

void TPropertyGrid::PaintButtons() {
  TCanvas& canvas = Canvas();
  if (const TRect button = ListButtonRect(); !button.IsEmpty()) {
    canvas.FillRect(button.Inflated(-1, -1), kHighlightColor);
    DrawArrow(canvas, button.CenterPoint(), true, kAccentColor);
  }
  if (const TRect button = DialogButtonRect(); !button.IsEmpty()) {
    canvas.FillRect(button.Inflated(-1, -1), kHighlightColor);
    for (const int dx : {-5, -1, 3}) canvas.FillRect({button.CenterPoint() + TPoint(dx, 1), {2, 2}}, kAccentColor);
  }
}

}  // namespace vux::designer
