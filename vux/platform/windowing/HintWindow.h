#pragma once

#include <vux/platform/windowing/CustomControl.h>
#include <vux/platform/windowing/HintInfo.h>

namespace vux {

/// The small window in which a hint appears. It is shown and hidden through its window; `Visible` stays off.
class THintWindow : public TCustomControl {
  VUX_CLASS(THintWindow, TCustomControl);

 public:
  THintWindow();

  /// The rectangle at (0, 0) that `hint` asks of ActivateHint, wrapped at `max_width`.
  virtual TRect CalcHintRect(int max_width, std::string_view hint, void* data);

  /// Shows `hint` without taking the focus, in the screen rectangle `rect` made 4 pixels taller and moved onto the
  /// monitor.
  virtual void ActivateHint(TRect rect, std::string_view hint);

  /// What the application calls. The base ignores `data`.
  virtual void ActivateHintData(TRect rect, std::string_view hint, void* data);

  /// Whether a message of the queue ends the hint.
  virtual bool IsHintMsg(const MSG& msg) const;

  bool IsHintShown() const { return HandleAllocated() && IsWindowVisible(WindowHandle()); }
  void HideHint();

  /// Takes the hint away by destroying the window.
  void ReleaseHandle() { DestroyHandle(); }

 protected:
  void CreateParams(TCreateParams& params) override;
  bool IsTopLevel() const override { return true; }
  void Dispatch(TMessage& message) override;
  void Paint() override;

 private:
  UINT TextFlags() const;
};

/// Whether a message is one of those that end a hint: a key, a mouse button, a command or a change of window.
bool EndsHint(UINT msg);

/// The class of the window in which the application shows its next hints; at first THintWindow.
TClass HintWindowClass();

/// Raises EConvertError for a class that is no THintWindow.
void SetHintWindowClass(TClass type);

}  // namespace vux
