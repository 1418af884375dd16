#pragma once

#include <vux/platform/windowing/Control.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

// Input that goes the whole way: through the system's queue to the window under the mouse or with the focus. Each
// function handles the messages that follow before it returns. Points are in the control's client coordinates; without
// one, its centre is meant.

namespace vux::test {

void MoveMouse(TControl& control, std::optional<TPoint> point = {});
void MoveMouseOnScreen(TPoint point);
/// To a corner of the screen where no test has a window.
void MoveMouseAway();

/// Where the mouse is now. Two presses never make a double click.
void MouseDown(TMouseButton button = TMouseButton::mbLeft);
void MouseUp(TMouseButton button = TMouseButton::mbLeft);
void TurnWheel(int notches);

void Click(TControl& control, std::optional<TPoint> point = {}, TMouseButton button = TMouseButton::mbLeft);
void DoubleClick(TControl& control, std::optional<TPoint> point = {});
void Drag(TControl& control, TPoint from, TPoint to);

/// `key` is a virtual key: VK_RETURN, 'A'.
void KeyDown(WORD key);
void KeyUp(WORD key);
void PressKey(WORD key, TShiftState shift = {});
/// Presses the key for each character.
void TypeText(std::string_view text);

/// Lets go of whatever a test has left pressed.
void ReleaseInput();

/// Modal loops (menus, the tracking of scroll bars, moving a window) wait for the input that would end them, and some
/// of them handle no other messages. While it lives, a thread of its own sees that a step of input takes too long, and
/// sends that input: Escape, and the release of the mouse buttons that are down.
///
///     TStuckInputRescue rescue;
///     rescue.Run([&] { Click(*control, TPoint(2, 2), TMouseButton::mbRight); });
class TStuckInputRescue {
 public:
  explicit TStuckInputRescue(std::chrono::milliseconds limit = std::chrono::milliseconds(400));

  /// Runs a step that may get stuck; the rescue waits for the end of the step.
  template <class Step>
  void Run(Step&& step) {
    Begin();
    std::forward<Step>(step)();
    End();
  }
  void Begin();
  void End();

 private:
  void Watch(const std::stop_token& stop);

  DWORD limit_ms_;
  std::atomic<DWORD> started_ = 0;
  std::atomic<bool> busy_ = false;
  std::jthread watcher_;
};

}  // namespace vux::test
