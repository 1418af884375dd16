#pragma once

#include <vux/platform/runtime/Win32.h>

#include <functional>
#include <string>

namespace vux::test {

/// Starts looking out for modal windows: one that no TModalAnswer waits for fails the test and is closed. The test
/// program's main does this, and says how a modal form is told from others.
void WatchModalWindows(bool (*is_modal_form)(HWND window));

/// Answers the next modal window: a message box, a common dialog or a modal form. Several answers are used in the
/// order in which they were made. One that is still unused when it goes fails the test.
///
///     const TModalAnswer answer(IDYES);
///     EXPECT_EQ(Application().MessageBox("Sure?", "Confirm", MB_YESNO), IDYES);
///     EXPECT_EQ(answer.Title(), "Confirm");
class TModalAnswer {
 public:
  /// `act` runs once the window is up, and has to end it.
  explicit TModalAnswer(std::function<void(HWND window)> act);
  /// Presses the button of a system dialog that has this id.
  explicit TModalAnswer(int button_id);
  /// Clicks the windowed button with this caption, leaving out its ampersand.
  explicit TModalAnswer(std::string button_caption);
  TModalAnswer(const TModalAnswer&) = delete;
  TModalAnswer& operator=(const TModalAnswer&) = delete;
  ~TModalAnswer();

  /// The title of the window that was answered.
  const std::string& Title() const { return title_; }
  /// The texts of its child windows, each on a line.
  const std::string& Text() const { return text_; }

  /// Gives `window` to the oldest unused answer; false if there is none.
  static bool Deliver(HWND window);

 private:
  std::function<void(HWND window)> act_;
  mutable std::string title_;
  mutable std::string text_;
};

/// While it lives, acts on each modal window that no TModalAnswer waits for, instead of failing the test: for input
/// that opens dialogs unforeseen. `act` runs once the window is up; the window is closed if it is still there then.
class TAnyModalAnswer {
 public:
  explicit TAnyModalAnswer(std::function<void(HWND window)> act);
  TAnyModalAnswer(const TAnyModalAnswer&) = delete;
  TAnyModalAnswer& operator=(const TAnyModalAnswer&) = delete;
  ~TAnyModalAnswer();

  /// How many windows it has answered.
  int Count() const { return count_; }

  /// Gives `window` to the newest one; false if there is none.
  static bool Deliver(HWND window);

 private:
  std::function<void(HWND window)> act_;
  int count_ = 0;
};

}  // namespace vux::test
