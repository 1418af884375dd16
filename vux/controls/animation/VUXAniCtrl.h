#pragma once

#include <vux/controls/animation/VUXAnimated.h>
#include <vux/controls/images/VUXCustomLImage.h>

namespace vux {

/// What follows the last frame. The three loops go on until they are stopped, asLoopReverse to and fro. asRepeat makes
/// Repetitions passes and stays on its last frame, and the other two make one. Those named Hide hide the control when
/// it stops; the rest show the first frame again.
VUX_ENUM(TVUXAnimationStyle, asLoop, asLoopHide, asLoopReverse, asRepeat, asRepeatFirst, asRepeatHide);

/// Plays the images of one item of an image list as the frames of an animation.
class TVUXAniCtrl : public TVUXAnimated<TVUXCustomLImage> {
  VUX_CLASS(TVUXAniCtrl, TVUXAnimated);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXAniCtrl();

  /// Starts from the first frame. Does nothing without frames.
  void Play();
  void Stop() override;

  bool Animate() const { return animate_; }
  void SetAnimate(bool value);

  // Changing one of these stops the animation.

  TVUXAnimationStyle AnimationStyle() const { return animation_style_; }
  void SetAnimationStyle(TVUXAnimationStyle value) { StopAndStore(animation_style_, value); }

  /// 0 is ignored.
  std::uint8_t Repetitions() const { return repetitions_; }
  void SetRepetitions(std::uint8_t value);

  /// Plays from StopFrame down to StartFrame.
  bool Reverse() const { return reverse_; }
  void SetReverse(bool value);

  /// A frame that the item does not have is ignored; one beyond the other end swaps their roles. A change of the image
  /// list resets the range to all frames.
  int StartFrame() const { return start_frame_; }
  void SetStartFrame(int value);
  int StopFrame() const { return stop_frame_; }
  void SetStopFrame(int value);

  /// Joins each frame and its background off screen.
  bool UseBitmap() const { return use_bitmap_; }
  void SetUseBitmap(bool value) { StoreAndNotify(use_bitmap_, value); }

  int GetFirstFrame() const { return reverse_ ? stop_frame_ : start_frame_; }
  int GetLastFrame() const { return reverse_ ? start_frame_ : stop_frame_; }
  int GetCurrentFrame() const { return ImageIndex(); }

  /// These do nothing while playing, and for a frame outside the range.
  void Move(int frame);
  void First() { Move(GetFirstFrame()); }
  void Last() { Move(GetLastFrame()); }
  void Next() { Move(ImageIndex() + (reverse_ ? -1 : 1)); }
  void Prev() { Move(ImageIndex() + (reverse_ ? 1 : -1)); }

  bool CheckOptimized() const override { return (use_bitmap_ && Base::CheckOptimized()) || MovesSilently(); }
  void Loaded() override;

  /// Raised before a frame is shown, but not when the control merely repaints.
  TNotifyEvent OnAnimate;

 protected:
  void Dispatch(TMessage& message) override;
  bool GetEmpty() const override { return Base::GetEmpty() || FrameCount() == 0; }
  void GetIMLChange(TObject* sender) override;
  void GetTimer(TObject* sender) override;
  void Paint() override;

 private:
  int FrameCount() const;
  bool ChangeRange(int& end, int value, int other_end);
  bool Advance();

  void ShowFrame();
  void PaintImage();
  bool LeavesGaps() const;

  int start_frame_ = 0;
  int stop_frame_ = 0;
  TVUXAnimationStyle animation_style_ = TVUXAnimationStyle::asLoop;
  std::uint8_t repetitions_ = 1;
  std::uint8_t passes_done_ = 0;
  bool animate_ = false;
  bool reverse_ = false;
  bool is_forward_ = true;
  bool use_bitmap_ = true;
};

}  // namespace vux
