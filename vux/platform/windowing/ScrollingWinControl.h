#pragma once

#include <vux/platform/windowing/ControlScrollBar.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {

/// A control whose children lie on an area that may be larger than it is. Scrolling changes their Left and Top.
class TScrollingWinControl : public TWinControl {
  VUX_CLASS(TScrollingWinControl, TWinControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TControlScrollBar& HorzScrollBar() { return horz_scroll_bar_; }
  const TControlScrollBar& HorzScrollBar() const { return horz_scroll_bar_; }
  TControlScrollBar& VertScrollBar() { return vert_scroll_bar_; }
  const TControlScrollBar& VertScrollBar() const { return vert_scroll_bar_; }

  /// Whether the ranges follow the children. Turning it off sets them to 0.
  bool AutoScroll() const { return auto_scroll_; }
  void SetAutoScroll(bool value);

  /// Scrolls as little as it takes to show a control that lies inside this one.
  void ScrollInView(TControl* control);

  /// Called for a control inside this one that gets the focus.
  virtual void AutoScrollInView(TControl& control);

  void ChangeScale(int multiplier, int divisor) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void Dispatch(TMessage& message) override;
  void AdjustClientRect(TRect& rect) override;
  void AlignControls(TControl* control, TRect& rect) override;

  virtual bool AutoScrollEnabled() const { return auto_scroll_ && !AutoSize(); }

 private:
  friend class TControlScrollBar;

  void UpdateAutoRange();
  bool TakeRangesFromChildren();
  void RangeChanged();
  void UpdateScrollBars();
  TSize SizeWithoutScrollBars() const;
  void WMScroll(TMessage& message, TControlScrollBar& bar);

  TControlScrollBar horz_scroll_bar_{*this, TScrollBarKind::sbHorizontal};
  TControlScrollBar vert_scroll_bar_{*this, TScrollBarKind::sbVertical};
  bool auto_scroll_ = true;
  bool is_updating_scroll_bars_ = false;
};

}  // namespace vux
