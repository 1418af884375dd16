/*
 * Moves a measured text across the control, one step for each timer tick. ExecuteEnh shows the
 * first frame and starts the timer, GetTimer counts step_ up and decides what follows a pass, and
 * TextBox turns step_ into a position. ShowFrame and Paint meet in PaintImage, which composes
 * background, effects and text off screen before it draws them. The layout is measured when a
 * frame needs it and dropped when text, font or mode changes. Event handlers may free the control,
 * so life guards are checked before its members are used again.
 */
#include <vux/controls/animation/VUXScrollText.h>

#include <vux/controls/base/VUXCommonProperties.h>
#include <vux/controls/base/VUXControlRoutines.h>
#include <vux/controls/base/VUXDrawNow.h>
#include <vux/core/drawing/VUXDrawText.h>
#include <vux/core/drawing/VUXMeasureText.h>

#include <algorithm>

namespace vux {
namespace {

using enum TAlignment;
using enum TVUXScrollDirection;
using enum TVUXScrollMode;
using enum TVUXScrollStyle;

constexpr TVUXTimerInterval kDefaultInterval = 100;

// Indexed by direction, so the entries must keep the order in which the enum declares its values.
constexpr TEnumArray<TVUXScrollDirection, TVUXScrollDirection> kOpposite = {sdTopToBottom, sdRightToLeft, sdLeftToRight,
                                                                            sdBottomToTop};

int AlignedLeft(TAlignment alignment, int width, const TRect& box) {
  if (alignment == taLeftJustify) return box.left;
  return alignment == taRightJustify ? box.right - width : box.left + (box.Width() - width) / 2;
}

}  // namespace

void TVUXScrollText::Describe(TClassBuilder<Self>& type) {
  DeclareAnimated(type, kDefaultInterval);
  type.Publish("About");
  type.Publish("Alignment", &Self::Alignment, &Self::SetAlignment).Default(taCenter);
  type.Publish("Direction", &Self::Direction, &Self::SetDirection).Default(sdBottomToTop);
  type.Publish("Font3D", &Self::Font3D);
  type.Publish("Interval");
  type.Publish("Lines", &Self::Lines);
  type.Publish("MakeVisible");
  type.Publish("Scroll", &Self::Scroll, &Self::SetScroll).Stored(false);
  type.Publish("ScrollStyle", &Self::ScrollStyle, &Self::SetScrollStyle).Default(ssLoop);
  type.Publish("ScrollMode", &Self::ScrollMode, &Self::SetScrollMode).Default(smMarquee);
  type.Publish("Steps", &Self::Steps, &Self::SetSteps).Default(100);
  type.Publish({"Transparent", "OnStart"});
  type.Publish("OnScroll", &Self::OnScroll);
  type.Publish({"OnStop", "TimerMode", "ThreadPriority", "Bevel", "Font"});
  type.Publish(kLayoutProperties);
  type.Publish(kColorProperties);
  type.Publish(kDragProperties);
  type.Publish(kBiDiProperties);
  VUXPublishCommonProperties(type);
}

TVUXScrollText::TVUXScrollText() : Base(kDefaultInterval) { SetSize(200, 20); }

void TVUXScrollText::AfterConstruction() {
  Base::AfterConstruction();
  lines_.Add(ClassName());
  // A new control starts with its class name as text, so a list that the user has emptied must be
  // stored too, or the name would be back after loading.
  lines_.SetStoredWhenEmpty(true);
  ForwardChangesOf(lines_, font_3d_);
}

void TVUXScrollText::Loaded() {
  Base::Loaded();
  // GetChange ignores what happens during loading, so a layout measured before then is dropped
  // here.
  layout_.reset();
}

// Properties

void TVUXScrollText::SetScroll(bool value) {
  if (value == scroll_) return;
  if (value) return Execute();
  if (StopForChange() && IsDesigning()) InvalidateControl();
}

void TVUXScrollText::SetScrollMode(TVUXScrollMode value) {
  if (value == scroll_mode_ || !StopForChange()) return;
  scroll_mode_ = value;
  layout_.reset();
}

void TVUXScrollText::SetSteps(int value) {
  // TextBox divides by the number of steps, so it must not become 0.
  if (value >= 1) StopAndStore(steps_, value);
}

void TVUXScrollText::SetTransparent(bool value) {
  if (value == Transparent() || !StopForChange()) return;
  // An opaque control needs no copy of the background, and a transparent one takes a new one with
  // its next frame.
  background_.Release();
  Base::SetTransparent(value);
}

void TVUXScrollText::SetAlignment(TAlignment value) {
  // A running text picks the alignment up with its next frame.
  if (StoreIfChanged(alignment_, value) && !scroll_) InvalidateControl();
}

std::string TVUXScrollText::GetAsTickerText() const {
  std::string text;
  for (const std::string& line : lines_) text += line + ' ';
  return text;
}

// Changes

void TVUXScrollText::GetChange(TObject* sender) {
  if (IsLoading()) return;
  // Only these three change the measurements. A change of the background arrives with a null
  // sender and keeps the layout.
  if (sender == &Font() || sender == &font_3d_ || sender == &lines_) layout_.reset();
  Base::GetChange(sender);
}

void TVUXScrollText::BoundsChange(TVUXBoundsChangeState state) {
  // ComposeFrame notices only a change of the part that shows, while the effects also depend on
  // the size of the whole frame.
  DestroyBackFXBuffer();
  Base::BoundsChange(state);
}

void TVUXScrollText::Dispatch(TMessage& message) {
  if (message.Msg == CM_VUXBACKCHANGED) {
    if (!Transparent()) return;
    background_.MarkStale();
    DestroyBackFXBuffer();
    return GetChange(nullptr);
  }
  if (message.Msg != CM_FONTCHANGED) return Base::Dispatch(message);
  Base::Dispatch(message);
  GetChange(&Font());
}

void TVUXScrollText::CalculateDimensions() {
  TLayout layout;
  layout.lines = VUXLayOutMarkedText(lines_, scroll_mode_ == smTicker, Font(), font_3d_);
  // At least 1, because DrawLines divides by it.
  layout.line_height = std::max(VUXGet3DTextHeight(&font_3d_, Font()), 1);
  layout.size.cy = layout.line_height * static_cast<int>(layout.lines.size());
  for (const TVUXMarkedLine& line : layout.lines) layout.size.cx = std::max<int>(layout.size.cx, line.Width());
  layout_ = std::move(layout);
}

// Scrolling

void TVUXScrollText::ExecuteEnh(int start_step) {
  // This also stops a pass under way, so OnStop can come before OnStart.
  if (!PrepareStart()) return;
  scroll_ = true;
  // With 100 steps, 99 is the last step to start at; 100 or -1 starts at 0.
  step_ = start_step >= 0 && start_step < steps_ ? start_step : 0;

  const TLifeGuard alive(this);
  OnStart(this);
  if (alive) ShowFrame();
  // A handler of OnStart or OnScroll may have stopped the text again, and then the timer must stay
  // off.
  if (alive && scroll_) EnableTimer(true);
}

void TVUXScrollText::Stop() {
  // Clearing the flag first makes a second call do nothing, even one from a handler of OnStop.
  if (!std::exchange(scroll_, false)) return;
  EnableTimer(false);
  step_ = 0;
  if (!IsDestroying()) OnStop(this);
}

void TVUXScrollText::Reverse() {
  // Mirroring the step along with the direction keeps the text in place: step 30 of 100 upwards is
  // where step 70 downwards is. At the end of a pass, 101 becomes -1, which the next tick turns
  // into 0. The field is written directly because SetDirection would stop the text.
  step_ = steps_ - step_;
  direction_ = kOpposite[direction_];
}

void TVUXScrollText::GetTimer(TObject*) {
  if (!scroll_) return;
  ++step_;
  const TLifeGuard alive(this);
  ShowFrame();
  // With 100 steps the pass ends after the frame of step 101. If the handler of OnScroll has
  // called Stop, step_ is 0 and the method ends here too.
  if (!alive || step_ <= steps_) return;
  switch (scroll_style_) {
    case ssLoop:
      step_ = 0;
      break;
    case ssLoopReverse:
      Reverse();
      break;
    case ssOnce:
      Stop();
      break;
  }
}

// Painting

void TVUXScrollText::ShowFrame() {
  bool is_drawn = false;
  VUXDrawNow(*this, [&] {
    is_drawn = true;
    const TScopedMember painting(this, is_painting_, true);
    PaintImage();
  });
  // PaintImage raises the event when it runs; this covers a step for which nothing was drawn, so
  // that handlers can still count on it.
  if (!is_drawn) OnScroll(this);
}

void TVUXScrollText::Paint() {
  // Intercept has to come before the test of is_painting_: the parent paints for the copy while
  // PaintImage is under way, when that flag is set.
  if (background_.Intercept(Canvas()) || IsLoading() || is_painting_) return;
  const TScopedMember painting(this, is_painting_, true);
  Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
  if (PaintImage() && IsDesigning() && !scroll_ && BevelExt() == 0) DrawDashedFrame();
}

/// False if a handler has freed the control.
bool TVUXScrollText::PaintImage() {
  const TLifeGuard alive(this);
  const TRect inside = BeveledRect();
  // The frame is only the part that shows, and so is the copy of the background: a scroll text may be larger than
  // any bitmap.
  const TRect shown = inside.Intersection(Canvas().ClipRect());
  if (Transparent()) background_.Refresh(*this, CheckOptimized(), BackgroundPart(inside, shown));
  // Refreshing can make the parent paint, which may run handlers that free the control.
  if (!alive) return false;
  const TBitmap frame = shown.IsEmpty() ? TBitmap() : ComposeFrame(inside, shown);
  // The frame is finished by now, so what a handler changes in the text shows in the next one.
  OnScroll(this);
  if (alive) Canvas().Draw(shown.left, shown.top, frame);
  return static_cast<bool>(alive);
}

/// The part of the background that the part `shown` of the frame that fills `inside` is made of. A flip brings the
/// background of the part across the middle to where it shows.
TRect TVUXScrollText::BackgroundPart(const TRect& inside, const TRect& shown) {
  TRect source = shown;
  if (!BackFXEnabled()) return source;
  if (BackFX().FlipHorizontal()) {
    // If the inside spans 0 to 200 and 150 to 200 shows, a horizontal flip needs the background
    // from 0 to 50.
    source.left = inside.left + inside.right - shown.right;
    source.right = source.left + shown.Width();
  }
  if (BackFX().FlipVertical()) {
    source.top = inside.top + inside.bottom - shown.bottom;
    source.bottom = source.top + shown.Height();
  }
  return source;
}

/// The part `shown` of the frame that fills `inside`.
TBitmap TVUXScrollText::ComposeFrame(const TRect& inside, const TRect& shown) {
  // A kept picture of the effects is of the part that it was made for.
  if (std::exchange(frame_part_, shown) != shown) DestroyBackFXBuffer();
  TBitmap frame(shown.Size(), TPixelFormat::pf24bit);
  if (Transparent()) {
    const TRect source = BackgroundPart(inside, shown);
    // Draw works in the control's coordinates, so the origin is moved to bring the corner of the
    // source to the frame's corner.
    const TOriginShift origin(frame.Canvas().Handle(), -source.TopLeft());
    background_.Draw(frame.Canvas(), source);
  } else {
    frame.Canvas().FillRect(frame.Rect(), Color());
  }
  // The effects come before the text, which is therefore drawn over them unchanged.
  DrawBackFX(frame, shown.Moved(-inside.TopLeft()), inside.Size());
  if (!layout_) CalculateDimensions();
  const TOriginShift to_frame(frame.Canvas().Handle(), inside.TopLeft() - shown.TopLeft());
  DrawLines(frame.Canvas(), inside.Size());
  return frame;
}

/// Where the text lies at the present step. Moving up or down, it has the frame's width.
TRect TVUXScrollText::TextBox(TSize frame) const {
  const TSize text = layout_->size;
  const double done = static_cast<double>(step_) / steps_;
  // The share of the way from the top or left. For a text 40 high moving up in a frame of 20, step
  // 0 of 100 puts its top at 20, just below the frame, step 50 at -10 and step 100 at -40, just
  // above it.
  const double way = IsOneOf(direction_, sdTopToBottom, sdLeftToRight) ? done : 1 - done;
  if (IsOneOf(direction_, sdTopToBottom, sdBottomToTop)) {
    return Bounds(0, Round((text.cy + frame.cy) * way) - text.cy, frame.cx, text.cy);
  }
  // A ticker higher than the frame starts at the top edge instead of losing its upper part.
  return {TPoint(Round((text.cx + frame.cx) * way) - text.cx, std::max<int>((frame.cy - text.cy) / 2, 0)), text};
}

void TVUXScrollText::DrawLines(TCanvas& canvas, TSize frame) {
  const TRect box = TextBox(frame);
  const int height = layout_->line_height;
  const int count = static_cast<int>(layout_->lines.size());
  for (int i = std::max<int>(-box.top / height, 0); i < count && box.top + i * height < frame.cy; ++i) {
    DrawLine(canvas, layout_->lines[i], Bounds(box.left, box.top + i * height, box.Width(), height), frame.cx);
  }
}

void TVUXScrollText::DrawLine(TCanvas& canvas, const TVUXMarkedLine& line, const TRect& box, int frame_width) {
  const int left = AlignedLeft(scroll_mode_ == smTicker ? taLeftJustify : alignment_, line.Width(), box);
  // Finds the first run that reaches into the frame. With left at -120, a run ending at 100 is
  // skipped and one ending at 180 is drawn. The search relies on right edges that ascend along the
  // line.
  auto run = std::ranges::upper_bound(line.runs, -left, {}, &TVUXTextRun::right);
  for (; run != line.runs.end() && left + run->left < frame_width; ++run) {
    canvas.SetFont(Font());
    VUXSetBold(canvas.Font(), run->bold);
    canvas.Brush().SetColor(Color());
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    const TRect place(left + run->left, box.top, std::min<int>(box.right, frame_width), box.bottom);
    VUXDrawTextExt(canvas, run->text, &font_3d_, place, DT_SINGLELINE, VUXTextStyleOf(*this));
  }
}

}  // namespace vux
