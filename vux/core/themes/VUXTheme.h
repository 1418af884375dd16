#pragma once

#include <vux/core/themes/VUXThemeElement.h>
#include <vux/core/themes/VUXXPStyles.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/Types.h>

namespace vux {

class TWinControl;

/// One class of the active visual style. The parts and states are those of <vsstyle.h>.
///
///     TVUXTheme(*this, L"BUTTON").DrawBackground(canvas.Handle(), BP_PUSHBUTTON, PBS_HOT, rect);
///
/// Without visual styles the object is false and draws nothing. Opening a class's theme costs as much as drawing with
/// it, so each is opened once and shared until the desktop's style changes; only a window that has no theme yet has
/// one opened for it, which lets a window keep a choice of its own.
class TVUXTheme {
 public:
  /// `window` may be null.
  TVUXTheme(HWND window, const wchar_t* class_name);
  /// For the control's window, if it has one; the control remembers whether the window has a theme.
  TVUXTheme(const TWinControl& control, const wchar_t* class_name);

  explicit operator bool() const { return data_ != nullptr; }
  HTHEME Handle() const { return data_; }

  void DrawBackground(HDC dc, int part, int state, const TRect& rect, const TRect* clip = nullptr) const;

  /// What the part's border leaves of `rect`; all of it where the style does not say.
  TRect ContentRect(HDC dc, int part, int state, const TRect& rect) const;

  bool IsPartiallyTransparent(int part, int state) const;

 private:
  void Open(HWND window, bool window_has_theme, const wchar_t* class_name);
  static void Close(HTHEME data);

  THandle<HTHEME, Close> opened_for_window_;
  HTHEME data_ = nullptr;
};

/// Closes the shared themes; the next use opens them again.
void VUXForgetThemes();

/// What the element's border leaves of `rect` in the desktop's style, as TVUXTheme::ContentRect says. The margins of
/// each element are asked once for each style, since opening a theme and a DC to ask costs more than a layout.
TRect VUXThemeContentRect(const TVUXThemeElement& element, const TRect& rect);

}  // namespace vux
