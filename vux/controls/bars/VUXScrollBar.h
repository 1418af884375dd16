#pragma once

#include <vux/controls/bars/VUXCaret.h>
#include <vux/controls/bars/VUXRepeatTimer.h>
#include <vux/controls/panels/VUXCustomBevelPanel.h>
#include <vux/core/appearance/VUXFillObject.h>
#include <vux/platform/windowing/ScrollCode.h>

#include <optional>

namespace vux {

class TVUXScrollBarThumb;
class TVUXSpinButton;

VUX_ENUM(TVUXScrollBarKind, skVertical, skHorizontal);

/// With tmAuto the thumb is a pixel shorter than the track for each unit of the range.
VUX_ENUM(TVUXThumbMode, tmFixed, tmAuto);

/// Whether the track is the usual checker or is painted by Back.
VUX_ENUM(TVUXBackStyle, bsDefault, bsUser);

/// A self-drawn scroll bar: a track with two spin buttons and a thumb, in which a caret blinks while the bar has the
/// focus.
///
/// OnScroll reports what the user does, after Position has followed. Unlike the system's bars it uses the "up" codes
/// for a move towards Max, and it announces every code with scEndScroll, except scTrack and those of the page keys.
class TVUXScrollBar : public TVUXCustomBevelPanel {
  VUX_CLASS(TVUXScrollBar, TVUXCustomBevelPanel);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXScrollBar();

  // The range. A limit stops at the other one, and takes Position along. No setter raises OnScroll.

  int Max() const { return max_; }
  void SetMax(int value);
  int Min() const { return min_; }
  void SetMin(int value);
  int Position() const { return position_; }
  void SetPosition(int value);
  int SmallChange() const { return small_change_; }
  void SetSmallChange(int value) { small_change_ = value; }
  int LargeChange() const { return large_change_; }
  void SetLargeChange(int value) { large_change_ = value; }

  // The look

  /// In the designer a change swaps Width and Height.
  TVUXScrollBarKind Kind() const { return kind_; }
  void SetKind(TVUXScrollBarKind value);
  int ButtonWidth() const { return button_width_; }
  void SetButtonWidth(int value);
  TVUXBackStyle BackStyle() const { return back_style_; }
  void SetBackStyle(TVUXBackStyle value) { StoreAndNotify(back_style_, value); }
  TVUXFillObject& Back() { return back_; }
  const TVUXFillObject& Back() const { return back_; }
  void SetBack(const TVUXFillObject& value) { back_.Assign(value); }

  /// Can be set only with tmFixed.
  int ThumbLength() const { return thumb_length_; }
  void SetThumbLength(int value);
  TColor ThumbColor() const { return thumb_color_; }
  void SetThumbColor(TColor value);
  TVUXBevel& ThumbBevel() { return thumb_bevel_; }
  const TVUXBevel& ThumbBevel() const { return thumb_bevel_; }
  void SetThumbBevel(const TVUXBevel& value) { thumb_bevel_.Assign(value); }

  // These three reach the thumb with the next SetButtons.
  TVUXThumbMode ThumbMode() const { return thumb_mode_; }
  void SetThumbMode(TVUXThumbMode value) { thumb_mode_ = value; }
  bool ThumbFlat() const { return thumb_flat_; }
  void SetThumbFlat(bool value) { thumb_flat_ = value; }
  TCursor ThumbCursor() const { return thumb_cursor_; }
  void SetThumbCursor(TCursor value) { thumb_cursor_ = value; }

  // Behaviour

  /// Whether the thumb can be dragged.
  bool AllowMousePos() const { return allow_mouse_pos_; }
  void SetAllowMousePos(bool value) { allow_mouse_pos_ = value; }

  /// Also sets TabStop.
  bool CanBeFocused() const { return can_be_focused_; }
  void SetCanBeFocused(bool value);

  /// Between these, which nest, the bar is neither laid out nor painted.
  void BeginUpdate() { ++update_count_; }
  void EndUpdate(bool repaint = true);

  /// Places the arrow buttons, the thumb and the caret.
  void SetButtons();

  /// One step of SmallChange, as by an arrow button.
  void DoInc(TObject* sender);
  void DoDec(TObject* sender);

  /// Reports scEndScroll and then `code`.
  void ExecuteEvent(TScrollCode code);

  void DefineProperties(TFiler& filer) override;
  void Loaded() override;

  /// The parts are the bar's own business.
  void GetChildren(const TGetChildProc& /*proc*/, TComponent* /*root*/) override {}

  /// The position that a handler gets is Position itself.
  TScrollEvent OnScroll;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;
  void Dispatch(TMessage& message) override;
  void Resize() override;
  void Paint() override;
  bool ControlSupportsXP() const override { return true; }
  void DoThemeChanged() override;
  TVUXThemeElement GetXPBevelParams() const override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseExit() override;

 private:
  friend class TVUXScrollBarThumb;

  static constexpr int kPageRepeatInterval = 100;

  /// Mouse coordinates along the bar, and the position when the drag began.
  struct TDrag {
    int press;
    int last;
    int start_position;
  };

  // Layout and painting
  bool IsVertical() const { return kind_ == TVUXScrollBarKind::skVertical; }
  int Along(TPoint point) const { return IsVertical() ? point.y : point.x; }
  double Range() const { return static_cast<double>(max_) - min_; }
  TRect InnerRect() const { return ClientRect().Inflated(-BevelExt(), -BevelExt()); }
  int TrackLength() const;
  int ThumbOffset() const;
  TRect Section(int start, int length) const;
  void ThumbBevelChanged(TObject* sender);
  void ShowFocusMark();
  void PaintTrack();

  // Moving. The steps that return a bool run handlers, and tell whether the bar is still there.
  void MoveTo(std::int64_t position);
  bool TakeFocus();
  bool Report(TScrollCode code);
  bool Announce(TScrollCode code);
  void AnnounceEnds();
  void StepLine(int direction);
  bool StepPage(int mouse);
  void DoTimerEvent(TObject* sender);
  void BeginThumbDrag(TPoint point);
  void DragThumb(int mouse);

  void WMKeyDown(TMessage& message);
  void WMSetFocus(TMessage& message);
  void WMKillFocus(TMessage& message);
  void CMEnabledChanged(TMessage& message);

  // Owned components; null before AfterConstruction and from BeforeDestruction on.
  TVUXScrollBarThumb* thumb_ = nullptr;
  std::array<TVUXSpinButton*, 2> arrows_{};
  std::optional<TVUXCaret> caret_;

  TVUXFillObject back_;
  TVUXBevel thumb_bevel_;
  TBrush checker_;
  TVUXRepeatTimer page_timer_{kPageRepeatInterval, kPageRepeatInterval, {this, &Self::DoTimerEvent}};
  TPoint repeat_point_;
  std::optional<TDrag> drag_;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int small_change_ = 1;
  int large_change_ = 10;
  int thumb_length_ = 16;
  int button_width_ = 16;
  int update_count_ = 0;
  TColor thumb_color_ = clBtnFace;
  TCursor thumb_cursor_ = crDefault;
  TVUXScrollBarKind kind_ = TVUXScrollBarKind::skHorizontal;
  TVUXThumbMode thumb_mode_ = TVUXThumbMode::tmFixed;
  TVUXBackStyle back_style_ = TVUXBackStyle::bsDefault;
  bool thumb_flat_ = false;
  bool allow_mouse_pos_ = true;
  bool can_be_focused_ = true;
};

}  // namespace vux
