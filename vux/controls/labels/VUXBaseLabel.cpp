/*
 * Gives text labels their common handling of changes, twinkling, measuring and text placement.
 * Changes of font, caption or accelerator display lead to CorrectBounds, which is empty here and
 * is the hook for applying AutoSize, and then to a repaint. Paint guards the PaintLabel hook,
 * whose implementation can get a rectangle and flags from PlaceText and pass them to
 * DrawLabelText. The twinkle timer flips is_text_shown_ and asks for a repaint, and DrawLabelText
 * reads that flag to choose the colour or to draw nothing.
 */
#include <vux/controls/base/VUXControlRoutines.h>
#include <vux/controls/labels/VUXBaseLabel.h>
#include <vux/controls/panels/VUXCustomStatusBar.h>
#include <vux/core/application/VUXApplication.h>
#include <vux/core/drawing/VUXDrawText.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/core/timers/VUXTimerItem.h>
#include <vux/core/timers/VUXTimerPool.h>

#include <algorithm>

namespace vux {
namespace {

// Clamps before narrowing, because a bare cast would wrap: 70000 becomes 65535 here and not 4464,
// and a negative value becomes 0.
std::uint16_t TimerInterval(int milliseconds) {
  return static_cast<std::uint16_t>(std::clamp<int>(milliseconds, 0, UINT16_MAX));
}

}  // namespace

void TVUXBaseLabel::Describe(TClassBuilder<Self>& type) {
  type.Declare("Alignment", &Self::Alignment, &Self::SetAlignment).Default(TVUXAlignment::agTopLeft);
  type.Declare("AutoSize").Default(true);
  type.Declare("FocusControl", &Self::FocusControl, &Self::SetFocusControl);
  type.Declare("MultiLine", &Self::MultiLine, &Self::SetMultiLine).Default(false);
  type.Declare("Options", &Self::Options, &Self::SetOptions).Default(TVUXLabelOptions{});
  type.Declare("ShowAccelChar", &Self::ShowAccelChar, &Self::SetShowAccelChar).Default(true);
  type.Declare("Twinkle", &Self::Twinkle, &Self::SetTwinkle).Default(false);
  type.Declare("TwinkleVisible", &Self::TwinkleVisible, &Self::SetTwinkleVisible).Default(700);
  type.Declare("TwinkleInVisible", &Self::TwinkleInVisible, &Self::SetTwinkleInVisible).Default(700);
  type.Declare("TwinkleColor", &Self::TwinkleColor, &Self::SetTwinkleColor).Default(clNone);
}

// Has to agree with the default declared for AutoSize in Describe.
TVUXBaseLabel::TVUXBaseLabel() { Base::SetAutoSize(true); }

// The timer belongs to the application's pool and calls back into this label, so it must not
// outlive it.
TVUXBaseLabel::~TVUXBaseLabel() { RemoveTwinkleTimer(); }

void TVUXBaseLabel::SetAutoSize(bool value) {
  if (value == AutoSize()) return;
  Base::SetAutoSize(value);
  CorrectBounds();
}

// The ampersand takes room where it shows, so the size follows too.
void TVUXBaseLabel::SetShowAccelChar(bool value) {
  if (StoreIfChanged(show_accel_char_, value)) GetChange(nullptr);
}

void TVUXBaseLabel::SetFocusControl(TWinControl* value) { focus_control_ = value; }

// Changes

void TVUXBaseLabel::GetChange(TObject* /*sender*/) {
  CorrectBounds();
  InvalidateControl();
}

void TVUXBaseLabel::FontChange(TObject* sender) {
  // Nothing is measured while properties are still being read; Loaded calls CorrectBounds once
  // they are complete.
  if (IsLoading()) return;
  if (sender == &Font()) SetParentFont(false);
  GetChange(sender);
}

void TVUXBaseLabel::Loaded() {
  Base::Loaded();
  CorrectBounds();
}

void TVUXBaseLabel::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_DIALOGCHAR:
      return VUXFocusByAccelerator(message, *this, show_accel_char_, focus_control_);
    case CM_FONTCHANGED:
      Base::Dispatch(message);
      return FontChange(&Font());
    case CM_TEXTCHANGED:
      // Does the same work as GetChange but without the virtual call, so a descendant's override
      // of GetChange does not run for a new caption.
      CorrectBounds();
      return InvalidateControl();
    case CM_VUXCONTROLGAPCHANGED:
      return GetChange(nullptr);
  }
  Base::Dispatch(message);
}

// Twinkling

void TVUXBaseLabel::SetTwinkle(bool value) {
  if (!StoreIfChanged(twinkle_, value)) return;
  if (twinkle_) {
    TVUXApplication& application = VUXApplication();
    twinkle_timer_ =
        application.GetTimer(application.AddTimer(TimerInterval(twinkle_visible_), {this, &Self::OnTwinkleTimer}));
    if (!twinkle_timer_) throw EOutOfResources(SNoTimers);
  } else {
    RemoveTwinkleTimer();
    // Twinkling may stop in a hidden phase, and the text would then stay hidden for good.
    is_text_shown_ = true;
    InvalidateControl();
  }
}

void TVUXBaseLabel::RemoveTwinkleTimer() {
  if (twinkle_timer_) VUXApplication().RemoveTimer(twinkle_timer_->Ident());
}

// Flips the phase first and then sets the length of the phase that has just begun. With
// TwinkleVisible 500 and TwinkleInVisible 900, the text is hidden for 500 ms and shown for 900 ms
// in turn; only the first shown phase, started by SetTwinkle, lasts 500 ms.
void TVUXBaseLabel::OnTwinkleTimer(TObject* /*sender*/) {
  is_text_shown_ = !is_text_shown_;
  twinkle_timer_->SetInterval(TimerInterval(is_text_shown_ ? twinkle_invisible_ : twinkle_visible_));
  InvalidateControl();
}

// Measuring and painting

TSize TVUXBaseLabel::MeasureText(std::string_view text, TVUX3DCaption& effect, int margin, UINT option_flags) const {
  const UINT flags = VUXMeasuringFlags(option_flags | DrawTextBiDiModeFlagsReadingOnly());
  return VUXDrawTextCalc(text, &effect, ClientRect(), Font(), multi_line_, show_accel_char_, margin, flags).Size();
}

void TVUXBaseLabel::Paint() {
  if (is_painting_ || IsLoading()) return;
  const TScopedMember painting(this, is_painting_, true);
  PaintLabel();
}

UINT TVUXBaseLabel::TextFlags() const {
  return DrawTextBiDiModeFlags(TVUXALIGNFLAGS[alignment_]) | GetOptionsFlag() | DT_EXPANDTABS | DT_WORDBREAK |
         (show_accel_char_ ? 0 : DT_NOPREFIX);
}

TVUXBaseLabel::TTextPlace TVUXBaseLabel::PlaceText(std::string_view text, TVUX3DCaption& effect,
                                                   const TRect& area) const {
  if (!multi_line_) return {area, TextFlags() | DT_SINGLELINE};
  // Relies on the order of TVUXAlignment: whatever stands before agCenterLeft counts as
  // top-aligned. Such text starts at the top of the area anyway, so it needs no measuring.
  const bool is_at_top = alignment_ < TVUXAlignment::agCenterLeft;
  return {is_at_top ? area : AlignedTextRect(text, effect, area), TextFlags()};
}

TRect TVUXBaseLabel::AlignedTextRect(std::string_view text, TVUX3DCaption& effect, const TRect& area) const {
  return VUXAlignTextRect(alignment_, text, &effect, area, Font(), multi_line_, show_accel_char_,
                          DrawTextBiDiModeFlagsReadingOnly());
}

void TVUXBaseLabel::DrawLabelText(std::string_view text, const TVUX3DCaption& effect, const TTextPlace& place) {
  if (!is_text_shown_ && twinkle_color_ == clNone) return;
  TCanvas& canvas = Canvas();
  canvas.Brush().SetColor(Color());
  canvas.SetFont(Font());
  // Has to follow SetFont, which would otherwise put the label's own text colour back.
  if (!is_text_shown_) canvas.Font().SetColor(twinkle_color_);
  VUXDrawTextExt(canvas, text, &effect, place.rect, place.flags, VUXTextStyleOf(*this));
}

// The gap moves only the left edge: a gap of 3 in a label 100 pixels wide leaves 97 for the text.
TRect TVUXBaseLabel::RectAfterGap() const { return {VUXControlGapOf(*this), 0, Width(), Height()}; }

}  // namespace vux
