/*
 * Plays the images of one image list item as an animation, with image_index_ as the frame on show
 * between start_frame_ and stop_frame_. Play goes to the first frame and turns on the timer; a
 * tick runs through GetTimer to Advance, and from there to drawing or, at the end, to Stop. Values
 * read from a form are stored as they come, and Loaded starts the playing. Event handlers may
 * delete the control, so methods that go on after one hold a TLifeGuard.
 */
#include <vux/controls/animation/VUXAniCtrl.h>

#include <vux/controls/base/VUXControlRoutines.h>
#include <vux/controls/base/VUXDrawNow.h>
#include <vux/core/containers/VUXCustomImageList.h>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXAnimationStyle;

constexpr TVUXTimerInterval kDefaultInterval = 200;

}  // namespace

void TVUXAniCtrl::Describe(TClassBuilder<Self>& type) {
  DeclareAnimated(type, kDefaultInterval);
  type.Publish("Animate", &Self::Animate, &Self::SetAnimate).Stored(false);
  type.Publish("AnimationStyle", &Self::AnimationStyle, &Self::SetAnimationStyle).Default(asLoop);
  type.Publish({"MakeVisible", "Interval"});
  type.Publish("Repetitions", &Self::Repetitions, &Self::SetRepetitions).Default(1);
  type.Publish("Reverse", &Self::Reverse, &Self::SetReverse).Default(false);
  type.Publish("StartFrame", &Self::StartFrame, &Self::SetStartFrame);
  type.Publish("StopFrame", &Self::StopFrame, &Self::SetStopFrame);
  type.Publish("UseBitmap", &Self::UseBitmap, &Self::SetUseBitmap).Default(true);
  type.Publish("ForceTransparent").Default(true);
  type.Publish(
      {"ImageList", "ListIndex", "SilentMove", "Style", "Transparent", "TimerMode", "ThreadPriority", "OnStart"});
  type.Publish("OnAnimate", &Self::OnAnimate);
  type.Publish("OnStop");
}

TVUXAniCtrl::TVUXAniCtrl() : Base(kDefaultInterval, /*force_transparent=*/true) {}

void TVUXAniCtrl::Loaded() {
  // The base reports a list of other components' images as changed, which resets the range.
  const std::pair range(start_frame_, stop_frame_);
  // Loading only noted the wish to play. Clearing it makes the control count as stopped while the
  // base loads; Play sets it again once the range is back.
  const bool is_to_play = std::exchange(animate_, false);
  Base::Loaded();
  std::tie(start_frame_, stop_frame_) = range;
  image_index_ = GetFirstFrame();
  if (is_to_play) Play();
}

// Properties

void TVUXAniCtrl::SetAnimate(bool value) {
  if (IsLoading()) {
    animate_ = value;
  } else if (!value) {
    Stop();
  } else if (!animate_) {
    Play();
  }
}

void TVUXAniCtrl::SetRepetitions(std::uint8_t value) {
  // Zero is ignored and the earlier count stays, so asRepeat has at least one pass to play.
  if (value != 0) StopAndStore(repetitions_, value);
}

void TVUXAniCtrl::SetReverse(bool value) {
  if (StopForChange()) reverse_ = value;
}

void TVUXAniCtrl::SetStartFrame(int value) {
  const TLifeGuard alive(this);
  // The new value may end up as the stop frame: with a range of 2 to 5, setting the start to 8
  // gives 5 to 8, and frame 8 is shown.
  if (ChangeRange(start_frame_, value, stop_frame_)) Move(value);
  if (alive) InvalidateControl();
}

void TVUXAniCtrl::SetStopFrame(int value) {
  const TLifeGuard alive(this);
  if (ChangeRange(stop_frame_, value, start_frame_)) image_index_ = start_frame_;
  if (alive) InvalidateControl();
}

/// True if the range is a new one that the frame on show has to follow.
bool TVUXAniCtrl::ChangeRange(int& end, int value, int other_end) {
  // While loading, the value is kept unchecked, since the images to check it against may not be
  // there yet. Without images the end becomes 0.
  if (IsLoading() || GetEmpty()) {
    end = IsLoading() ? value : 0;
    return false;
  }
  // StopForChange comes last, so that a value which is refused anyway does not interrupt the
  // playing.
  if (value == end || value < 0 || value >= FrameCount() || !StopForChange()) return false;
  start_frame_ = std::min(value, other_end);
  stop_frame_ = std::max(value, other_end);
  return true;
}

int TVUXAniCtrl::FrameCount() const {
  return ImageList() != nullptr && ImageList()->IsValidItem(ListIndex(), 0) ? ImageList()->ItemCount(ListIndex()) : 0;
}

void TVUXAniCtrl::GetIMLChange(TObject* sender) {
  // New images bring back the full range, 0 to 11 for 12 of them and 0 to 0 for none; a range
  // being read from a form is left alone.
  if (!IsLoading()) {
    start_frame_ = 0;
    stop_frame_ = std::max(FrameCount() - 1, 0);
  }
  image_index_ = GetFirstFrame();
  GetChange(sender);
}

// Playing

void TVUXAniCtrl::Play() {
  if (!PrepareStart()) return;
  is_forward_ = !reverse_;
  passes_done_ = 0;
  image_index_ = GetFirstFrame();
  // Set before OnStart, so that a handler can call Stop; the timer then stays off.
  animate_ = true;

  const TLifeGuard alive(this);
  OnStart(this);
  if (alive) ShowFrame();
  if (alive && animate_) EnableTimer(true);
}

void TVUXAniCtrl::Stop() {
  // A second call, also one from within a handler, ends here, so OnStop comes once for each run.
  if (!std::exchange(animate_, false)) return;
  EnableTimer(false);
  passes_done_ = 0;
  if (IsDestroying()) return;

  const TLifeGuard alive(this);
  if (IsOneOf(animation_style_, asLoop, asLoopReverse, asRepeatFirst)) {
    image_index_ = GetFirstFrame();
    // The other styles keep the last frame (asRepeat) or hide the control, but not in the
    // designer.
    ShowFrame();
  } else if (animation_style_ != asRepeat && !IsDesigning()) {
    Hide();
  }
  if (alive) OnStop(this);
}

void TVUXAniCtrl::Move(int frame) {
  if (animate_ || GetEmpty() || frame < start_frame_ || frame > stop_frame_) return;
  image_index_ = frame;
  ShowFrame();
}

void TVUXAniCtrl::GetTimer(TObject*) {
  if (!animate_) return;
  // Advance is asked last, as it moves the frame.
  if (GetEmpty() || !Visible() || !Advance()) return Stop();
  if (Transparent() && !use_bitmap_) return Invalidate();
  ShowFrame();
}

/// Goes to the next frame; false if the animation is over.
bool TVUXAniCtrl::Advance() {
  if (is_forward_ ? image_index_ < stop_frame_ : image_index_ > start_frame_) {
    image_index_ += is_forward_ ? 1 : -1;
    return true;
  }
  // Only the direction turns on this tick, so the end frames show twice: 0 1 2 2 1 0 0 1.
  if (animation_style_ == asLoopReverse) {
    is_forward_ = !is_forward_;
    return true;
  }
  if (IsOneOf(animation_style_, asRepeatFirst, asRepeatHide)) return false;
  // With 3 repetitions the first two ends jump back to the beginning and the third stops, leaving
  // the last frame in place.
  if (animation_style_ == asRepeat && ++passes_done_ >= repetitions_) return false;
  image_index_ = is_forward_ ? start_frame_ : stop_frame_;
  return true;
}

// Painting

void TVUXAniCtrl::Dispatch(TMessage& message) {
  if (message.Msg == CM_VUXBACKCHANGED) {
    if (Transparent() || SilentMove()) Invalidate();
    return;
  }
  // The kept background no longer fits; the base still has to handle the message.
  if (message.Msg == CM_TRANSPARENTCHANGED) background_.Release();
  Base::Dispatch(message);
}

void TVUXAniCtrl::ShowFrame() {
  if (GetEmpty()) return;
  const TLifeGuard alive(this);
  OnAnimate(this);
  if (!alive) return;
  // Only the parent can take the last frame away from under such a one.
  if (Transparent() && !use_bitmap_) return Invalidate();
  VUXDrawNow(*this, [this] { PaintImage(); });
}

void TVUXAniCtrl::Paint() {
  if (background_.Intercept(Canvas()) || IsLoading() || CorrectBounds()) return;
  // In this case PaintImage lays the background together with the frame, so filling the control
  // first would only flicker.
  const bool frame_covers_all = SilentMove() && !GetEmpty() && LeavesGaps();
  if (!Transparent() && !frame_covers_all) FillControl();
  if (GetEmpty() && BevelExt() == 0) return Base::Paint();
  Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
  PaintImage();
}

/// Whether a frame lets its background show.
bool TVUXAniCtrl::LeavesGaps() const { return ForceTransparent() || ImageList()->Masked(ListIndex()); }

void TVUXAniCtrl::PaintImage() {
  if (GetEmpty()) return;
  const TRect inside = BeveledRect();
  // With SilentMove a transparent control takes the branches below, which paint a background of
  // its own.
  if (Transparent() && !SilentMove()) {
    if (!use_bitmap_) return DrawImage(inside);
    const TLifeGuard alive(this);
    // Refresh may end the life of the control, hence the guard before composing.
    background_.Refresh(*this, CheckOptimized());
    if (alive) ComposeImage(inside, [&](TCanvas& canvas) { background_.Draw(canvas, inside); });
  } else if (!LeavesGaps()) {
    try {
      DrawImage(inside);
    } catch (const Exception&) {
      // An error message for each frame would never end.
    }
  } else if (use_bitmap_) {
    ComposeImage(inside, [&](TCanvas& canvas) { PaintBackground(canvas, inside); });
  } else {
    VUXFillWithBrush(Canvas(), inside, Color());
    DrawImage(inside);
  }
}

}  // namespace vux
