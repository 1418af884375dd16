#pragma once

#include <vux/platform/runtime/Win32.h>

#include <string>
#include <vector>

namespace vux::test {

/// Remembers which GDI objects, windows and timers exist, to tell later what has been added to them.
///
///     const TLeakCheck leaks;
///     ...
///     EXPECT_EQ(leaks.Report(), "");
///
/// What the system or the library makes on first use and then keeps looks like a leak: do the work once beforehand.
class TLeakCheck {
 public:
  TLeakCheck();

  /// Says what there is more of than there was, such as "2 x brush; "; empty when nothing is.
  std::string Report() const;

 private:
  std::vector<std::string> before_;
};

/// The calling thread's windows: top-level, child and message-only.
std::vector<HWND> ThreadWindows();

std::string WindowClassName(HWND window);
std::string WindowText(HWND window);

}  // namespace vux::test
