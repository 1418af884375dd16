#pragma once

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Win32.h>

namespace vux::test {

VUX_ENUM(TLook, kClassic, kThemed);

/// Turns the desktop's visual style on or off, which changes the system colours too. Every test begins in the classic
/// look, the only one whose pixels are stable enough to compare.
void SetLook(TLook look);

/// Gives one system colour another value, as the user's settings do, until the scope ends.
class TSystemColorChange {
 public:
  TSystemColorChange(int index, COLORREF value);
  ~TSystemColorChange();
  TSystemColorChange(const TSystemColorChange&) = delete;
  TSystemColorChange& operator=(const TSystemColorChange&) = delete;

 private:
  int index_;
  COLORREF old_value_;
};

}  // namespace vux::test
