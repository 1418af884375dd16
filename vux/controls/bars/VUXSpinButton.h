#pragma once

#include <vux/controls/bars/VUXRepeatTimer.h>
#include <vux/controls/base/VUXGraphicControl.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/GdiHandles.h>

#include <optional>

namespace vux {

VUX_ENUM(TVUXSingleSpinButton, sbUp, sbDown, sbLeft, sbRight);
using TVUXSpinButtons = TSet<TVUXSingleSpinButton>;

VUX_ENUM(TVUXButtonPartState, bpsNormal, bpsHot, bpsPressed, bpsDisabled);
VUX_ENUM(TVUXSpinButtonState, sbUpper, sbUpDown, sbDownDown, sbLeftDown, sbRightDown, sbDisabled);

/// Whose arrows the visual style lends to a spin button.
VUX_ENUM(TVUXExtSpinBtnStyle, seSpinEdit, seSpinScrollBar);

/// One arrow button, or a pair for up and down. A part clicks when it is pressed, again after 300 ms, and then every
/// 100 ms for as long as the mouse holds it down.
class TVUXSpinButton : public TVUXGraphicControl {
  VUX_CLASS(TVUXSpinButton, TVUXGraphicControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXSpinButton();

  /// Any one part, or sbUp with sbDown. Another set shows nothing.
  TVUXSpinButtons SpinButtons() const { return buttons_; }
  void SetBtns(TVUXSpinButtons value);

  TVUXExtSpinBtnStyle ExtStyle() const { return ext_style_; }
  void SetExtStyle(TVUXExtSpinBtnStyle value) { StoreAndNotify(ext_style_, value); }

  /// Kept for the owner: neither the look nor the mouse depends on it.
  TVUXSpinButtonState Down() const { return down_; }
  void SetDown(TVUXSpinButtonState value);

  TVUXButtonPartState PartState(TVUXSingleSpinButton part) const { return states_[part]; }

  /// Returns every hot part to normal.
  void MouseLeave() { MouseMove({}, kNowhere.x, kNowhere.y); }

  TNotifyEvent OnTopClick;
  TNotifyEvent OnBottomClick;
  TNotifyEvent OnLeftClick;
  TNotifyEvent OnRightClick;

 protected:
  void Dispatch(TMessage& message) override;
  bool ControlSupportsXP() const override { return true; }
  void DoThemeChanged() override;
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseExit() override;

 private:
  static constexpr TPoint kNowhere{-1, -1};
  static constexpr int kFirstRepeatDelay = 300;
  static constexpr int kRepeatInterval = 100;

  /// All that the regions and the strip are made from.
  struct TLook {
    TSize size;
    TVUXSpinButtons buttons;
    TColor color;
    TVUXExtSpinBtnStyle ext_style;
    bool is_themed;

    bool operator==(const TLook&) const = default;
  };

  void CreateStates(const TRect& shown);
  void CreateRegions();
  void FreeRegions();
  void DrawState(TVUXSingleSpinButton part, int index);
  TRect CellRect(int index, TVUXButtonPartState state) const;

  std::optional<TVUXSingleSpinButton> PartAt(TPoint point);
  void TrackMouse(TPoint point, bool is_pressed);
  void ClickPressedPart();
  void TimerExpired(TObject* sender);

  TVUXRepeatTimer repeat_timer_{kFirstRepeatDelay, kRepeatInterval, {this, &Self::TimerExpired}};
  std::optional<TLook> built_look_;
  TBitmap strip_;     // for each part that is shown, one cell for each state, of the part `strip_part_`
  TRect strip_part_;  // the part of the button that the strip holds
  TEnumArray<TVUXSingleSpinButton, TRegionHandle> regions_{};
  TEnumArray<TVUXSingleSpinButton, TVUXButtonPartState> states_{};
  TVUXSpinButtons buttons_{TVUXSingleSpinButton::sbUp};
  TVUXExtSpinBtnStyle ext_style_ = TVUXExtSpinBtnStyle::seSpinEdit;
  TVUXSpinButtonState down_ = TVUXSpinButtonState::sbUpper;
};

}  // namespace vux
