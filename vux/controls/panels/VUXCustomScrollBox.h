#pragma once

#include <vux/controls/base/VUXBeveled.h>
#include <vux/controls/base/VUXControlMixins.h>
#include <vux/core/drawing/VUXBackProvider.h>
#include <vux/core/themes/VUXThemeElement.h>
#include <vux/platform/stock/ScrollBox.h>
#include <vux/platform/windowing/ControlCanvas.h>

#include <optional>

namespace vux {

/// A bevel that starts as the window's own border.
class TVUXScrollBoxBevel : public TVUXBevel {
  VUX_CLASS(TVUXScrollBoxBevel, TVUXBevel);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXScrollBoxBevel();
};

/// A scroll box whose bevel lies outside its client area. While it is transparent it passes the back bitmap of its
/// ancestors on, and that background stands still as the children scroll over it.
///
/// It declares "Bevel", "CtlXP", "InstantUpdate", "MouseWheelSupport", "Transparent" and "OnPaint".
class TVUXCustomScrollBox : public TVUXBeveled<TVUXThemed<TVUXLibraryControl<TScrollBox>>, TVUXScrollBoxBevel>,
                            public TVUXBackProvider {
  VUX_CLASS(TVUXCustomScrollBox, TVUXBeveled);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomScrollBox();

  /// Always bsNone: the bevel is the border.
  void SetBorderStyle(TBorderStyle /*value*/) {}

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);

  /// A transparent box repaints at every Delta-th scroll message; without InstantUpdate only when the scrolling ends.
  bool InstantUpdate() const { return instant_update_; }
  void SetInstantUpdate(bool value) { instant_update_ = value; }
  std::uint8_t Delta() const { return delta_; }
  /// 0 is ignored.
  void SetDelta(std::uint8_t value);

  /// A resize repaints everything, and not just the border.
  bool FullRepaint() const { return full_repaint_; }
  void SetFullRepaint(bool value) { full_repaint_ = value; }

  /// Only stored.
  bool MouseWheelSupport() const { return mouse_wheel_support_; }
  void SetMouseWheelSupport(bool value) { mouse_wheel_support_ = value; }

  /// Children have windows only while they are in view.
  bool SaveResources() const { return save_resources_; }
  void SetSaveResources(bool value);

  /// Takes the windows of the children that are out of view, and gives those in view theirs back.
  void DestroyHandleForInvisibleControls();

  bool HorzScrollBarVisible() const { return HandleAllocated() && HorzScrollBar().IsScrollBarVisible(); }
  bool VertScrollBarVisible() const { return HandleAllocated() && VertScrollBar().IsScrollBarVisible(); }
  bool ScrollBarsVisible() const { return HorzScrollBarVisible() && VertScrollBarVisible(); }

  /// The client area, for OnPaint to draw on.
  TCanvas& Canvas() { return canvas_; }

  void GetChange(TObject* sender) override;

  bool CheckOptimized() const { return transparent_ && BackBitmapCheck(); }
  bool BackBitmapCheck() const override;
  TBitmap* BackBitmap() override;
  TPoint BackMapPoint(TPoint point) const override;
  bool BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint src) override;

  /// Raised when the background has been painted.
  TNotifyEvent OnPaint;
  /// Raised when a scroll bar has moved the children.
  TNotifyEvent OnScroll;

 protected:
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;
  void PaintWindow(HDC dc) override;

  /// Only the window's own border has a themed look.
  bool ControlSupportsXP() const override { return IsWindowsMode(); }
  void DoThemeChanged() override;
  virtual bool XPSupportsTransparency() const;
  virtual bool IsXPPartiallyTransparent() const { return true; }
  virtual TVUXThemeElement GetXPBevelParams() const;

  /// Draws the outermost pixels of the themed frame, and returns what the style leaves of `rect` for the contents.
  TRect BevelXP(TCanvas& canvas, const TRect& rect);

 private:
  bool IsWindowsMode() const { return Bevel().Mode() == TVUXBevelMode::bmWindows; }
  void RedrawBorder();
  void RefreshChildWindows(bool keep_all);
  bool SkipsScrollMessage(const TMessage& message);
  void RepaintAfterScrolling();

  void WMNCCalcSize(TMessage& message);
  void WMNCPaint(TMessage& message);
  void WMNCHitTest(TMessage& message);
  void WMEraseBkgnd(TMessage& message);
  void WMPaint(TMessage& message);
  void WMSize(TMessage& message);
  void WMMove(TMessage& message);
  void WMScroll(TMessage& message, const TControlScrollBar& bar, std::optional<int>& before_skip);
  void CMColorChanged(TMessage& message);
  void CMCtl3DChanged(TMessage& message);
  void CMVUXBackChanged();

  TControlCanvas canvas_{*this};
  // Where each bar stood before the scroll messages that have been skipped since.
  std::optional<int> horz_before_skip_;
  std::optional<int> vert_before_skip_;
  std::uint8_t delta_ = 1;
  std::uint8_t scroll_count_ = 0;
  bool transparent_ = false;
  bool instant_update_ = true;
  bool full_repaint_ = false;
  bool mouse_wheel_support_ = false;
  bool save_resources_ = false;
  bool has_painted_ = false;
};

}  // namespace vux
