// The memo: painting its margin and its rows.

#include <vux/core/drawing/VUXDrawText.h>
#include <vux/editlist/memo/VUXCustomMemo.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace vux {

// Cuts the margin's strip out of the paint rectangle and takes the same width from the text, on
// the same side. The rows are laid out last, when the text's room is known.
void TVUXCustomMemo::ModifyTextRect(TRect& rect) {
  constexpr int kOverlap = 2;
  margin_rect_ = PaintRect().Inflated(kOverlap, kOverlap);
  // A margin wider than the memo leaves no more room than one just as wide, and its edges stay within the range. A
  // memo narrower than its frame has no room at all.
  const int widest = std::max(margin_rect_.Width(), 0);
  // A paint rectangle 200 wide gives a strip of at most 204, so a margin of 500 is cut to 204.
  const int width = std::clamp(margin_.Width(), -widest, widest);
  if (margin_.Alignment() == TVUXMarginAlignment::maLeft) {
    margin_rect_.right = margin_rect_.left + width;
    rect.left += width;
  } else {
    margin_rect_.left = margin_rect_.right - width;
    rect.right -= width;
  }
  LayOutRows();
}

// What needs painting

TVUXCustomMemo::TRowLook TVUXCustomMemo::LookOf(int row, TVUXTextRange selected) const {
  constexpr int kEmptyRowMark = 3;
  const TVUXTextRange range = rows_.Row(row);
  TRowLook look{Buffer().Copy(range), RowLeft(range)};
  // Control characters are not drawn, so the look's text can be shorter than the row's range. Tabs
  // stay, because they take up width.
  std::erase_if(look.text, [](char c) { return static_cast<unsigned char>(c) < ' ' && c != '\t'; });

  if (selected.length == 0 || selected.start > range.End() || selected.End() < range.start) return look;
  look.highlight_left = look.left + WidthOf(range.start, selected.start);
  // A selection that runs on into later rows is cut at this row's end. An empty row has no width
  // to highlight, so it gets a mark three pixels wide.
  look.highlight_right =
      look.left + (range.length > 0 ? WidthOf(range.start, std::min(selected.End(), range.End())) : kEmptyRowMark);
  return look;
}

// Compares the look of each row in view with the stored one and invalidates only the rows that
// differ, so a change in one row does not repaint the rest.
void TVUXCustomMemo::UpdateLooks() {
  // Until rows are counted, the whole text is one.
  const std::size_t count = rows_.Layout().text_width > 0 ? DrawnRows() : 0;
  const int top = TopIndex();
  const TVUXTextRange selected = ShownSelection();
  TRect changed;
  // Rows that are no longer drawn must be wiped as well. When ten looks are stored and seven rows
  // remain, the last three are compared with an empty look, and the list is cut to seven
  // afterwards.
  looks_.resize(std::max(looks_.size(), count));
  for (int index = 0; index < std::ssize(looks_); ++index) {
    if (StoreIfChanged(looks_[index], std::cmp_less(index, count) ? LookOf(top + index, selected) : TRowLook())) {
      changed = changed.Union(RowRect(index));
    }
  }
  looks_.resize(count);
  if (!changed.IsEmpty()) InvalidateRect(WindowHandle(), &changed, FALSE);
}

void TVUXCustomMemo::DrawText(int) {
  if (!HandleAllocated()) return;
  if (IsViewHeld()) {
    are_looks_stale_ = true;
    return;
  }
  UpdateLooks();
  // What the application paints there may depend on anything.
  if (OnMarginRowPaint) InvalidateRect(WindowHandle(), &PaintRect(), FALSE);
}

// Painting

void TVUXCustomMemo::Paint() {
  if (IsLoading()) return;
  const TLifeGuard alive(this);
  // While this is set, SetCaret does not scroll sideways, so measuring cannot shift the view in
  // the middle of painting.
  const TScopedMember keeping(this, keeps_view_, true);
  MeasureIfNeeded();
  if (alive) Base::Paint();
  if (!alive) return;
  // DrawText leaves the looks as they were while the view is held, so they are brought up to date
  // before PaintRows reads them.
  if (HandleAllocated()) UpdateLooks();

  const TRect area = Canvas().ClipRect().Intersection(PaintRect());
  if (area.IsEmpty()) return;
  TCanvas& canvas = TargetCanvas();
  {
    const TSavedClip clip(canvas.Handle(), area);
    RepaintBack(area);
    PaintMargin(canvas);
    if (lined_) PaintRuledLines(canvas);
    PaintRows(canvas, area);
  }
  // A handler called from PaintRows may have destroyed the memo. The block above has ended by now,
  // so the clip is already restored.
  if (alive) ShowBack(area);
}

void TVUXCustomMemo::PaintMargin(TCanvas& canvas) {
  if (margin_.Width() == 0) return;
  const TRect& strip = margin_rect_;
  if (margin_.FillObject().Style() != TVUXFillStyle::sfNone) margin_.FillObject().FillCanvas(canvas, strip, Color());

  const bool is_left = margin_.Alignment() == TVUXMarginAlignment::maLeft;
  // The two-pixel edge lies on the side that faces the text: a left strip from 0 to 30 has white
  // at 28 and gray at 29.
  const int x = is_left ? strip.right - 2 : strip.left;
  canvas.FillRect({x, strip.top, x + 1, strip.bottom}, is_left ? clWhite : clGray);
  canvas.FillRect({x + 1, strip.top, x + 2, strip.bottom}, is_left ? clGray : clWhite);
}

void TVUXCustomMemo::PaintRuledLines(TCanvas& canvas) {
  canvas.SetPen(line_style_);
  // Lifts the pen's centre so that its whole width stays within the row: a pen of 3 is lifted by 2
  // and covers the row's last three pixels.
  const int lift = line_style_.Width() / 2 + 1;
  for (int y = TextRect().top + RowHeight(); y < TextRect().bottom; y += RowHeight()) {
    canvas.MoveTo(1, y - lift);
    canvas.LineTo(TextRect().right - 1, y - lift);
  }
}

void TVUXCustomMemo::PaintRows(TCanvas& canvas, const TRect& area) {
  const TLifeGuard alive(&canvas);
  for (int index = 0; alive && index < std::ssize(looks_); ++index) {
    TRect rect = RowRect(index);
    if (rect.bottom <= area.top || rect.top >= area.bottom) continue;
    // The ruled lines are already painted, so text and highlight end above them. A last row that
    // only partly fits ends with the text rectangle.
    rect.bottom = std::min<int>(rect.bottom - (lined_ ? line_style_.Width() : 0), TextRect().bottom);
    PaintRow(canvas, looks_[index], rect);

    const int start = rows_.RowStart(TopIndex() + index);
    // Positions count from 1, so an empty last row starts after the text's length and raises no
    // event: after "abc" and its break, that row starts at 6 while the length is 5.
    if (!OnMarginRowPaint || start > GetLength()) continue;
    // PaintRow may have left the highlight's text color in the canvas font, which the handler
    // should not inherit.
    canvas.SetFont(Font());
    OnMarginRowPaint(this, canvas, TRect(margin_rect_.left + 2, rect.top, margin_rect_.right - 1, rect.bottom), start,
                     static_cast<int>(looks_[index].text.size()));
  }
}

void TVUXCustomMemo::PaintRow(TCanvas& canvas, const TRowLook& look, const TRect& rect) {
  const UINT flags = DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX | DrawTextBiDiModeFlagsReadingOnly();
  // The characters stand where the width table puts them, as the caret, the selection and the mouse do.
  std::vector<int> advances(look.text.size());
  int x = 0;
  for (std::size_t index = 0; index < look.text.size(); ++index) {
    // Advance returns the x after the character, so the width is the difference. A tab's width
    // depends on where it starts, which is why x has to be carried along.
    advances[index] = rows_.Layout().Advance(x, look.text[index]) - x;
    x += advances[index];
  }
  const auto draw = [&](const TRect& part, TColor color) {
    const TSavedClip clip(canvas.Handle(), part);
    canvas.SetFont(Font());
    canvas.Font().SetColor(color);
    canvas.Brush().SetColor(Color());
    VUXDrawTextExt(canvas, look.text, advances, &Font3D(), {look.left, rect.top, rect.right, rect.bottom}, flags,
                   {TVUXDrawTextStyle::dtEnabled});
  };
  draw(rect, Font().Color());

  // Drawing the whole row again, clipped, keeps the tab stops where they are.
  const TRect highlight = rect.Intersection({look.highlight_left, rect.top, look.highlight_right, rect.bottom});
  if (highlight.IsEmpty()) return;
  canvas.FillRect(highlight, HighlightBack());
  draw(highlight, HighlightText());
}

}  // namespace vux
