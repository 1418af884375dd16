// The edit engine: its rectangles, border, background and caret.

#include <vux/controls/base/VUXControlRoutines.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/core/themes/VUXTheme.h>
#include <vux/editlist/engine/VUXBaseEdit.h>

#include <algorithm>

namespace vux {

// Layout

void TVUXBaseEdit::SetBounds(int left, int top, int width, int height) {
  const TLifeGuard alive(this);
  Base::SetBounds(left, top, width, height);
  // A window reports its new size itself.
  if (alive && !HandleAllocated()) SetupRects();
  if (alive) PlaceLabel();
}

void TVUXBaseEdit::CreateWnd() {
  Base::CreateWnd();
  SetupRects();
}

void TVUXBaseEdit::Loaded() {
  const TLifeGuard alive(this);
  Base::Loaded();
  if (alive) SetupRects();
  if (alive) Invalidate();
}

void TVUXBaseEdit::DoThemeChanged() {
  Base::DoThemeChanged();
  RecreateWnd();
}

void TVUXBaseEdit::SetupRects() {
  are_rects_stale_ = IsUpdating() || IsLoading();
  if (!are_rects_stale_) ComputeRects();
}

void TVUXBaseEdit::ComputeRects() {
  const TLifeGuard alive(this);
  inner_rect_ = ClientRect();
  ModifyInnerRect(inner_rect_);
  paint_rect_ = inner_rect_;
  ModifyPaintRect(paint_rect_);
  if (!alive) return;
  text_rect_ = paint_rect_.Inflated(-1, -1);
  ModifyTextRect(text_rect_);
}

bool TVUXBaseEdit::HasThemedFrame() const { return UseXP() && Bevel().Mode() == TVUXBevelMode::bmWindows; }

void TVUXBaseEdit::ModifyInnerRect(TRect& rect) {
  if (!HasThemedFrame()) {
    rect = rect.Inflated(-BevelExt(), -BevelExt());
    return;
  }
  rect = VUXThemeContentRect(TVUXCustomControl::GetXPBevelParams(), rect);
}

int TVUXBaseEdit::RowHeight(std::string_view text) {
  return TScreenCanvas(Font()).TextHeight(text) + font_3d_.CopyOffset();
}

int TVUXBaseEdit::RowWidth(std::string_view text) {
  if (text.empty()) return 0;
  const int width = VUXDrawTextCalcExt(Canvas(), text, &font_3d_, text_rect_, Font(), false, false, 0, 0).Width();
  return std::clamp(width, -kWidestRow, kWidestRow);
}

int TVUXBaseEdit::AlignedLeft(int row_width) const {
  const int spare = text_rect_.Width() - row_width;
  if (alignment_ == TAlignment::taLeftJustify) return text_rect_.left;
  return text_rect_.left + (alignment_ == TAlignment::taCenter ? spare / 2 : spare);
}

TVUXTextRange TVUXBaseEdit::ShownSelection() const {
  return hide_selection_ && !Focused() ? TVUXTextRange() : model_.text.Clamp(model_.selection);
}

// The background

void TVUXBaseEdit::CreateBack() {
  if (!back_) back_.emplace();
  back_->SetSize(std::max(Width(), 1), std::max(Height(), 1));
  RepaintBack(ClientRect());
  ComputeRects();
}

void TVUXBaseEdit::RepaintBack(const TRect& rect) {
  TCanvas& canvas = TargetCanvas();
  if (CheckOptimized() && BackDrawArea(canvas, rect, {})) return;
  VUXFillWithBrush(canvas, rect, Color());
  if (!UseXP()) return;
  const TSavedClip clip(canvas.Handle(), rect);
  BevelXP(canvas, ClientRect());
}

void TVUXBaseEdit::ShowBack(const TRect& rect) {
  if (back_ && !rect.IsEmpty()) Canvas().CopyRect(rect, back_->Canvas(), rect);
}

// The border

void TVUXBaseEdit::Paint() {
  if (IsUpdating() || IsLoading()) return;
  PaintFrame();
  SetCaret();
}

void TVUXBaseEdit::PaintFrame() {
  // Filling the paint rectangle as well would make the text flicker.
  const HDC dc = Canvas().Handle();
  const TSavedClip clip(dc);
  if (!paint_rect_.IsEmpty())
    ExcludeClipRect(dc, paint_rect_.left, paint_rect_.top, paint_rect_.right, paint_rect_.bottom);

  FillControl();
  if (HasThemedFrame()) {
    BevelXP(Canvas(), ClientRect());
  } else if (IsFlatAtRest() && !IsDesigning() && !UseXP()) {
    RestoreBorderBack();
  } else {
    Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
  }
}

void TVUXBaseEdit::RestoreBorderFront() { HasThemedFrame() ? RefreshThemedBorder() : Base::RestoreBorderFront(); }

void TVUXBaseEdit::RestoreBorderBack() { UseXP() ? RefreshThemedBorder() : Base::RestoreBorderBack(); }

// The visual style draws border and background in one, so drawing the border alone would wipe the text.
void TVUXBaseEdit::RefreshThemedBorder() {
  if (Transparent() || Flat()) Invalidate();
}

// The caret

void TVUXBaseEdit::RebuildCaret() {
  caret_.SetDefaultHeight(static_cast<std::uint16_t>(RowHeight(kTallText)));
  // There is one caret for all windows, and it belongs to the one with the focus.
  if (!Focused()) return;
  caret_.BuildCaret();
  caret_.Enable();
}

void TVUXBaseEdit::SetVUXCaretPos(int x, int y) {
  if (caret_.Style() == TVUXCaretStyles::csUnder) {
    y += TScreenCanvas(Font()).TextHeight(kTallText) - 3;
  } else if (caret_.Style() == TVUXCaretStyles::csUnderBlock) {
    y += TScreenCanvas(Font()).TextHeight(kTallText) - caret_.Height() - 2;
  }
  SetCaretPos(x, y);
}

}  // namespace vux
