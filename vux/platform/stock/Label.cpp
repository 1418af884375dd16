/*
 * Draws a text and, if asked, sizes the label to it. Measuring and painting share TextFlags, so
 * both break lines and treat ampersands alike. A change of text, font or reading order ends in
 * TextChanged, which drops the cached ink overhang, repaints and adjusts the size. An accelerator
 * typed on the form arrives as a message and moves the focus to the linked control.
 */
#include <vux/platform/stock/Label.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {

void TCustomLabel::Describe(TClassBuilder<Self>& type) {
  type.Declare("Alignment", &Self::Alignment, &Self::SetAlignment).Default(TAlignment::taLeftJustify);
  type.Declare("AutoSize").Default(true);
  type.Declare("FocusControl", &Self::FocusControl, &Self::SetFocusControl);
  type.Declare("Layout", &Self::Layout, &Self::SetLayout).Default(TTextLayout::tlTop);
  type.Declare("ShowAccelChar", &Self::ShowAccelChar, &Self::SetShowAccelChar).Default(true);
  type.Declare("Transparent", &Self::Transparent, &Self::SetTransparent).Default(false);
  type.Declare("WordWrap", &Self::WordWrap, &Self::SetWordWrap).Default(false);
}

TCustomLabel::TCustomLabel() {
  IncludeStyle({csOpaque, csReplicatable});
  SetSize(65, 17);
  SetAutoSize(true);
}

void TCustomLabel::SetAlignment(TAlignment value) {
  if (!StoreIfChanged(alignment_, value)) return;
  // The overhang was measured with flags that include the alignment, so the old value no longer
  // holds.
  ink_overhang_.reset();
  Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout value) {
  if (StoreIfChanged(layout_, value)) Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* value) { focus_control_ = value; }

void TCustomLabel::SetShowAccelChar(bool value) {
  if (StoreIfChanged(show_accel_char_, value)) TextChanged();
}

void TCustomLabel::SetTransparent(bool value) {
  // There is no field for transparency: the csOpaque style is the state, and Paint fills the
  // background only while it is set.
  if (value == Transparent()) return;
  SetStyleFlag(csOpaque, !value);
  Invalidate();
}

void TCustomLabel::SetWordWrap(bool value) {
  if (StoreIfChanged(word_wrap_, value)) TextChanged();
}

void TCustomLabel::TextChanged() {
  // Must come before AdjustSize, which measures the text and would otherwise add the old overhang.
  ink_overhang_.reset();
  Invalidate();
  AdjustSize();
}

UINT TCustomLabel::TextFlags() const {
  const UINT flags = DT_EXPANDTABS | (word_wrap_ ? DT_WORDBREAK : 0) | (show_accel_char_ ? 0 : DT_NOPREFIX);
  return DrawTextBiDiModeFlags(flags | DrawTextFlagOf(alignment_));
}

TSize TCustomLabel::TextSize(int width) const {
  // DT_CALCRECT draws nothing and only returns the extent. The width given matters for word wrap,
  // where it decides the line breaks and so the height.
  TSize size = TScreenCanvas(Font()).DrawText(Caption(), {0, 0, width, 0}, TextFlags() | DT_CALCRECT).Size();
  size.cx += InkOverhang();
  return size;
}

int TCustomLabel::InkOverhang() const {
  if (word_wrap_) return 0;
  if (!ink_overhang_) ink_overhang_ = TScreenCanvas(Font()).InkOverhang(Caption(), TextFlags());
  return *ink_overhang_;
}

bool TCustomLabel::CanAutoSize(int& new_width, int& new_height) {
  // The width that the label is given must last until its text and WordWrap are known.
  if (IsLoading() || Caption().empty()) return false;
  // The width is input as well as output: wrapped text is broken at the present width and changes
  // the height only.
  const TSize size = TextSize(new_width);
  if (!word_wrap_) new_width = size.cx;
  new_height = size.cy;
  return true;
}

void TCustomLabel::AdjustSize() {
  // Read before the base class changes the width. With the left edge at 100 and a width of 65 the
  // right edge is 165; if the width grows to 80, the left edge moves to 85.
  const int right = BoundsRect().right;
  Base::AdjustSize();
  if (alignment_ == TAlignment::taRightJustify && Align() == alNone) SetLeft(right - Width());
}

void TCustomLabel::Loaded() {
  Base::Loaded();
  AdjustSize();  // the form may give no size, or one measured with other fonts
}

bool TCustomLabel::AnswersAccelerator(const TMessage& message) const {
  return show_accel_char_ && Enabled() && Visible() && IsAccel(message.CharCode(), Caption()) && focus_control_ &&
         focus_control_->CanFocus();
}

void TCustomLabel::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_DIALOGCHAR:
      if (!AnswersAccelerator(message)) break;
      message.Result = 1;
      return focus_control_->SetFocus();
    case CM_BIDIMODECHANGED:
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
      // The base class handles the change first, so that the text is then measured in the new
      // state.
      Base::Dispatch(message);
      return TextChanged();
  }
  Base::Dispatch(message);
}

void TCustomLabel::Paint() {
  TCanvas& canvas = Canvas();
  TRect rect = ClientRect();
  if (!Transparent()) canvas.FillRect(rect, Color());
  if (layout_ != TTextLayout::tlTop) {
    // A label 40 high with text 16 high has 24 to spare: the text moves down 12 when centred and
    // 24 at the bottom. Text taller than the label gives a negative value and moves up, where the
    // clip cuts it.
    const int spare = rect.Height() - TextSize(rect.Width()).cy;
    rect = rect.Moved(0, layout_ == TTextLayout::tlCenter ? spare / 2 : spare);
  }
  // The ink that reaches past the text's extent stays inside the label: the text ends that far in, and the label
  // clips it rather than DrawText, which would cut it off at the text's extent.
  const UINT flags = TextFlags() | DT_NOCLIP;
  if ((flags & (DT_RIGHT | DT_CENTER)) != 0) rect.right -= InkOverhang();
  canvas.SetFont(Font());
  // Text must be drawn without a background, or the second pass for a disabled label would cover
  // the highlight of the first.
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  const TSavedClip clip(canvas.Handle(), ClientRect());
  // Disabled text looks engraved: a light copy one pixel down and to the right, then the shadow
  // colour over it.
  if (!Enabled()) {
    canvas.Font().SetColor(clBtnHighlight);
    canvas.DrawText(Caption(), rect.Moved(1, 1), flags);
    canvas.Font().SetColor(clBtnShadow);
  }
  canvas.DrawText(Caption(), rect, flags);
}

// Publishes properties that TCustomLabel declares, by name, so the defaults given there stay in
// force.
void TLabel::Describe(TClassBuilder<Self>& type) {
  type.Publish(kLayoutProperties);
  type.Publish({"Alignment", "AutoSize"});
  type.Publish(kBiDiProperties);
  type.Publish("Caption");
  type.Publish(kColorProperties);
  type.Publish(kDragProperties);
  type.Publish({"Enabled", "FocusControl"});
  type.Publish(kFontProperties);
  type.Publish(kHintProperties);
  type.Publish({"PopupMenu", "ShowAccelChar", "Transparent", "Layout", "Visible", "WordWrap", "OnContextPopup"});
  type.Publish(kClickEvents);
  type.Publish(kDragEvents);
  type.Publish(kDockEvents);
  type.Publish(kMouseEvents);
}

}  // namespace vux
