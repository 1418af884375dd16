#pragma once

#include <vux/platform/windowing/WinControl.h>

#include <string>

namespace vux {

/// The size and length of an AVI clip, as its main header tells them.
struct TAviClipInfo {
  int frame_count = 0;
  int frame_width = 0;
  int frame_height = 0;
};

/// Reads the main header of an AVI file. Raises EInvalidOperation for a file that is no AVI clip.
TAviClipInfo ReadAviClipInfo(std::string_view file_name);

/// The system's animation control, which plays a silent AVI clip. Frames count from 1; a frame of 0 as StopFrame means
/// the clip's last.
class TAnimate : public TWinControl {
  VUX_CLASS(TAnimate, TWinControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TAnimate();

  /// Opening a clip that the control cannot play raises an Exception and leaves the control without a clip.
  const std::string& FileName() const { return file_name_; }
  void SetFileName(std::string_view value);
  /// Whether a clip is open.
  bool Open() const { return !file_name_.empty(); }

  int FrameCount() const { return info_.frame_count; }
  int FrameWidth() const { return info_.frame_width; }
  int FrameHeight() const { return info_.frame_height; }

  /// Playing. Switching it on without a clip does nothing.
  bool Active() const { return active_; }
  void SetActive(bool value);
  /// How often the clip plays; 0 for ever.
  int Repetitions() const { return repetitions_; }
  void SetRepetitions(int value) { repetitions_ = value; }
  /// Where playing begins. While the control does not play, it shows this frame.
  int StartFrame() const { return start_frame_; }
  void SetStartFrame(int value);
  int StopFrame() const { return stop_frame_; }
  void SetStopFrame(int value) { stop_frame_ = value; }

  /// Plays the frames `from` to `to`, `count` times (0 for ever).
  void Play(int from, int to, int count);
  void Stop();
  /// Shows one frame.
  void Seek(int frame);

  /// The clip in the middle of the control instead of at its top left.
  bool Center() const { return center_; }
  void SetCenter(bool value);
  /// Plays on the control's thread, by timer messages, instead of a thread of its own.
  bool Timers() const { return timers_; }
  void SetTimers(bool value);
  /// The clip's background colour shows that of the control.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);

  TNotifyEvent OnOpen;
  TNotifyEvent OnClose;
  TNotifyEvent OnStart;
  TNotifyEvent OnStop;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void Dispatch(TMessage& message) override;
  bool CanAutoSize(int& new_width, int& new_height) override;

 private:
  void OpenClip();
  int LastFrame() const { return stop_frame_ > 0 ? stop_frame_ : info_.frame_count; }
  void CNCommand(TMessage& message);

  std::string file_name_;
  TAviClipInfo info_;
  int repetitions_ = 0;
  int start_frame_ = 1;
  int stop_frame_ = 0;
  bool active_ = false;
  bool center_ = true;
  bool timers_ = false;
  bool transparent_ = true;
};

}  // namespace vux
