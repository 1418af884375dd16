#pragma once

#include <vux/core/themes/VUXXPStyles.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/Types.h>

namespace vux {

/// One class of the active visual style, open while the object lives. The parts and states are those of <vsstyle.h>.
///
///     TVUXTheme(Handle(), L"BUTTON").DrawBackground(canvas.Handle(), BP_PUSHBUTTON, PBS_HOT, rect);
///
/// Without visual styles the object is false and draws nothing.
class TVUXTheme {
 public:
  /// `window` may be null.
  TVUXTheme(HWND window, const wchar_t* class_name);

  explicit operator bool() const { return static_cast<bool>(data_); }
  HTHEME Handle() const { return data_.Get(); }

  void DrawBackground(HDC dc, int part, int state, const TRect& rect, const TRect* clip = nullptr) const;

  /// What the part's border leaves of `rect`; all of it where the style does not say.
  TRect ContentRect(HDC dc, int part, int state, const TRect& rect) const;

  bool IsPartiallyTransparent(int part, int state) const;

 private:
  static void Close(HTHEME data);

  THandle<HTHEME, Close> data_;
};

}  // namespace vux
