#include <vux/core/routines/VUXGeometry.h>
#include <vux/core/windows/VUXCaptionArea.h>
#include <vux/core/windows/VUXFrameMetrics.h>
#include <vux/platform/windowing/ControlTypes.h>

namespace vux {
namespace {

using enum TVUXCaptionFlag;

/// Carves the title band of one window down, step by step, to its bar and its text area.
class TCaptionMeasurer {
 public:
  TCaptionMeasurer(HWND window, TVUXCaptionFlags flags) : window_(window), flags_(flags) {}

  TVUXCaptionArea Measure() {
    const bool is_small = IsToolWindow() && NewStyleControls;
    if (is_small) flags_.Include(kSmallCaption);
    text_ = TRect(0, 0, VUXWindowRect(window_).Width(), is_small ? VUXNCSMALLCAPTIONHEIGHT() : VUXNCCAPTIONHEIGHT());
    bar_ = InsideFrame(text_);
    if (IsWindowVisible(window_)) NarrowText();
    FitBarToText();
    return {bar_, text_, flags_};
  }

 private:
  bool HasStyle(DWORD bits) const { return (style_ & bits) == bits; }
  bool HasExStyle(DWORD bits) const { return (ex_style_ & bits) == bits; }
  bool IsToolWindow() const { return HasExStyle(WS_EX_TOOLWINDOW); }
  int SizingBoxCount() const { return int{HasStyle(WS_MINIMIZEBOX)} + int{HasStyle(WS_MAXIMIZEBOX)}; }
  int ButtonWidth() const { return flags_.Contains(kSmallCaption) ? VUXNCSMALLBITMAPWIDTH() : VUXNCBITMAPWIDTH(); }

  TRect InsideFrame(TRect band) const {
    const auto inset = [&](int width, int height, int bottom_shift) {
      VUXAdjustRectExt(band, width, height, -width, bottom_shift);
      return band;
    };
    if (!NewStyleControls && flags_.Contains(kSingleBorder)) return inset(border_, border_height_, -border_);
    if (HasStyle(WS_THICKFRAME)) {
      const int height = VUXNCSIZEBORDERHEIGHT();
      return inset(VUXNCSIZEBORDERWIDTH(), height, height - border_height_ - (NewStyleControls ? 0 : border_));
    }
    if (HasExStyle(WS_EX_DLGMODALFRAME)) {
      return inset(VUXNCDLGBORDERWIDTH(), VUXNCDLGBORDERHEIGHT(), VUXNCDLGBORDERHEIGHT() - border_height_);
    }
    if (!NewStyleControls && IsToolWindow()) return inset(border_, border_height_, -border_);
    return inset(3 * border_, 3 * border_height_, 2 * border_height_);
  }

  void NarrowText() {
    if (!flags_.Contains(kSmallCaption)) text_ = bar_;
    if (HasStyle(WS_SYSMENU)) {
      LeaveOutIcon();
      text_.right -= CloseButtonSpace() + OtherButtonsSpace();
      if (NewStyleControls && IsToolWindow()) VUXAdjustRectExt(text_, 4 * border_, 3 * border_, -2 * border_, 0);
    } else {
      text_.left += 2 * border_;
      if (!NewStyleControls) text_.right -= border_ + SizingBoxCount() * ButtonWidth();
    }
    if (text_.left == bar_.left) text_.left += 2 * border_;
  }

  bool ShowsIcon() const {
    if (HasStyle(WS_THICKFRAME) && !flags_.Contains(kSmallCaption)) return true;
    if (flags_.Contains(kSingleBorder)) return true;
    return !NewStyleControls && (HasStyle(WS_POPUPWINDOW) || IsToolWindow());
  }

  void LeaveOutIcon() {
    if (!ShowsIcon()) return;
    flags_.Include(kHasIcon);
    text_.left += VUXNCCAPTIONICONWIDTH();
    if (!NewStyleControls) {
      text_.left += 2 * border_;
    } else if (IsIconic(window_)) {
      text_.left += VUXNCSIZEBORDERWIDTH();
      flags_.Include(kMinimized);
    } else {
      text_.left += VUXNCSIZEBORDERWIDTH() + border_;
    }
  }

  int CloseButtonSpace() const {
    if (!NewStyleControls) return 2 * border_;
    return IsIconic(window_) ? 0 : 3 * border_ + ButtonWidth();
  }

  int OtherButtonsSpace() const {
    // The new-style caption shows both sizing buttons as soon as the window has either.
    if (SizingBoxCount() > 0) return (NewStyleControls ? 2 : SizingBoxCount()) * ButtonWidth();
    if (HasExStyle(WS_EX_CONTEXTHELP)) return ButtonWidth() + (NewStyleControls ? border_ : 0);
    return 0;
  }

  void FitBarToText() {
    if (flags_.Contains(kMinimized)) bar_.bottom -= border_height_;
    text_.bottom = bar_.bottom;
    if (flags_.Contains(kEndAtText)) bar_.right = text_.right;
    if (flags_.Contains(kHasIcon) && (flags_.Contains(kStartAtText) || !NewStyleControls)) {
      bar_.left = text_.left;
      text_.left += 2 * border_;
    }
  }

  const HWND window_;
  const DWORD style_ = GetWindowLongA(window_, GWL_STYLE);
  const DWORD ex_style_ = GetWindowLongA(window_, GWL_EXSTYLE);
  const int border_ = VUXNCFIXBORDERWIDTH();
  const int border_height_ = VUXNCFIXBORDERHEIGHT();
  TVUXCaptionFlags flags_;
  TRect bar_;
  TRect text_;
};

}  // namespace

TVUXCaptionArea VUXNCCalcDrawingArea(HWND window, TVUXCaptionFlags flags) {
  return TCaptionMeasurer(window, flags).Measure();
}

}  // namespace vux
