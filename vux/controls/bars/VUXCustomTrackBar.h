#pragma once

#include <vux/controls/bars/VUXRepeatTimer.h>
#include <vux/controls/bars/VUXTrackBarThumb.h>
#include <vux/controls/panels/VUXCustomPanel.h>
#include <vux/core/appearance/VUXFillObject.h>
#include <vux/core/base/VUXFrameStyles.h>
#include <vux/core/base/VUXLayoutStyles.h>
#include <vux/platform/windowing/ScrollCode.h>

namespace vux {

VUX_ENUM(TVUXThumbStyle, tsStandard, tsCustom);
VUX_ENUM(TVUXTickStyle, tsAuto, tsOwnerDraw, tsNone);

/// Whether a track bar takes the focus, and whether it shows that.
VUX_ENUM(TVUXTrackBarFocusStyle, tbFocus, tbInvisibleFocus, tbNoFocus);

using TVUXDrawTickEvent = TEvent<void(TObject* sender, TCanvas& canvas, int value, TPoint pos)>;

/// A slider with ticks, and a thumb that may be a picture. It declares "Position".
///
/// OnTrack reports a move before it is made, with the "up" codes for one towards MaxValue; a handler may change the
/// new value. Setters ignore a value that is not allowed.
class TVUXCustomTrackBar : public TVUXCustomPanel {
  VUX_CLASS(TVUXCustomTrackBar, TVUXCustomPanel);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Raises EOutOfResources if the application has no timer left.
  TVUXCustomTrackBar();

  /// Leaves out Margin, TickGap, TrackBorderStyle, TrackColor and the image list.
  void Assign(const TPersistent& source) override;

  // The range. MinValue stays below MaxValue, and both take Position along without an event.

  int MaxValue() const { return settings_.max; }
  void SetMaxValue(int value);
  int MinValue() const { return settings_.min; }
  void SetMinValue(int value);
  int LineSize() const { return settings_.line_size; }
  void SetLineSize(int value) { settings_.line_size = value; }
  int PageSize() const { return settings_.page_size; }
  void SetPageSize(int value) { settings_.page_size = value; }

  /// Reports scTop or scBottom on reaching an end, and then, except in the designer, raises OnChange.
  int Position() const { return settings_.position; }
  void SetPosition(int value);
  virtual int GetPosition() const { return Position(); }

  // The track

  TVUXOrientation Orientation() const { return settings_.orientation; }
  void SetOrientation(TVUXOrientation value) { StoreAndNotify(settings_.orientation, value); }

  /// At least 1.
  int Margin() const { return margin_; }
  void SetMargin(int value);

  /// At least 3. It also sizes the standard thumb.
  int TrackWidth() const { return settings_.track_width; }
  void SetTrackWidth(int value);
  TVUXBorderStyle TrackBorderStyle() const { return track_border_style_; }
  void SetTrackBorderStyle(TVUXBorderStyle value) { StoreAndNotify(track_border_style_, value); }

  /// The room between the track's frame and its fill.
  int TrackBorder() const { return settings_.track_border; }
  void SetTrackBorder(int value) { StoreAndNotify(settings_.track_border, value); }

  /// Serves while the fill object's style is sfNone.
  TColor TrackColor() const { return track_color_; }
  void SetTrackColor(TColor value) { StoreAndNotify(track_color_, value); }
  TVUXFillObject& TrackFillObject() { return track_fill_; }
  const TVUXFillObject& TrackFillObject() const { return track_fill_; }
  void SetFillObject(const TVUXFillObject& value) { track_fill_.Assign(value); }
  bool TrackTransparent() const { return settings_.track_transparent; }
  void SetTrackTransparent(bool value) { StoreAndNotify(settings_.track_transparent, value); }

  // The ticks

  TVUXTickStyle TickStyle() const { return settings_.tick_style; }
  void SetTickStyle(TVUXTickStyle value) { StoreAndNotify(settings_.tick_style, value); }
  TVUXTickMarks TickMarks() const { return settings_.tick_marks; }
  void SetTickMarks(TVUXTickMarks value) { StoreAndNotify(settings_.tick_marks, value); }
  int TickLength() const { return settings_.tick_length; }
  void SetTickLength(int value) { StoreAndNotify(settings_.tick_length, value); }
  TColor TickColor() const { return settings_.tick_color; }
  void SetTickColor(TColor value) { StoreAndNotify(settings_.tick_color, value); }

  /// The step from one tick's value to the next. At least -1; all below 2 mean 1.
  int TickGap() const { return tick_gap_; }
  void SetTickGap(int value);

  // The thumb

  /// Follows the thumb's picture as that comes and goes. Setting it drops the picture.
  TVUXThumbStyle ThumbStyle() const { return thumb_style_; }
  void SetThumbStyle(TVUXThumbStyle value);
  bool IsCustom() const { return thumb_style_ == TVUXThumbStyle::tsCustom; }
  TColor ThumbColor() const { return settings_.thumb_color; }
  void SetThumbColor(TColor value) { StoreAndNotify(settings_.thumb_color, value); }

  /// Two pictures side by side: at rest, and held or disabled. Null for the standard thumb, and with an image list,
  /// whose picture serves instead.
  TBitmap* GetThumb() { return HasOwnThumb() || IsLoading() ? &thumb_ : nullptr; }
  void SetThumb(const TBitmap& value) { thumb_.Assign(value); }

  TRect ThumbRect() const { return Layout().ThumbRect(Position()); }
  TRect TrackRect() const { return Layout().TrackRect(); }

  /// Has the thumb drawn anew.
  void Init() { Invalidate(); }

  // The focus

  TVUXTrackBarFocusStyle FocusStyle() const { return settings_.focus_style; }
  void SetFocusStyle(TVUXTrackBarFocusStyle value) { StoreAndNotify(settings_.focus_style, value); }

  /// Whether the focus is a dotted line in FocusColor, in place of the system's rectangle.
  bool UseFocusColor() const { return settings_.use_focus_color; }
  void SetUseFocusColor(bool value) { StoreAndNotify(settings_.use_focus_color, value); }
  TColor FocusColor() const { return settings_.focus_color; }
  void SetFocusColor(TColor value) { StoreAndNotify(settings_.focus_color, value); }

  bool BackBitmapCheck() const override;
  void Loaded() override;

  TNotifyEvent OnChange;
  TScrollEvent OnTrack;

  /// With tsOwnerDraw, raised for each value and side with the point where the tick would start.
  TVUXDrawTickEvent OnDrawTick;

 protected:
  // Each of these raises its event.
  virtual void Change() { OnChange(this); }
  virtual void DoDrawTick(TCanvas& canvas, int value, TPoint pos) { OnDrawTick(this, canvas, value, pos); }

  void Dispatch(TMessage& message) override;
  bool ControlSupportsXP() const override { return true; }
  void GetIMLChange(TObject* sender) override;
  void Paint() override;
  void KeyDown(WORD& key, TShiftState shift) override;
  bool DoMouseWheelDown(TShiftState shift, TPoint screen_pos) override;
  bool DoMouseWheelUp(TShiftState shift, TPoint screen_pos) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  static constexpr int kPageRepeatInterval = 300;

  /// The values that Assign copies as they are.
  struct TSettings {
    int min = 0;
    int max = 10;
    int position = 0;
    int line_size = 1;
    int page_size = 2;
    int tick_length = 6;
    int track_width = 10;
    int track_border = 0;
    TColor focus_color = clGray;
    TColor tick_color = clBlack;
    TColor thumb_color = clBtnFace;
    TVUXOrientation orientation = TVUXOrientation::toHorizontal;
    TVUXTickStyle tick_style = TVUXTickStyle::tsAuto;
    TVUXTickMarks tick_marks = TVUXTickMarks::tmBottomRight;
    TVUXTrackBarFocusStyle focus_style = TVUXTrackBarFocusStyle::tbFocus;
    bool track_transparent = false;
    bool use_focus_color = false;
  };

  // The thumb's picture
  TBitmap& ThumbStrip() { return thumb_; }
  bool HasOwnThumb() const { return IsCustom() && ImageList() == nullptr; }
  bool HasThumbPicture() const { return IsCustom() && !thumb_.Empty(); }
  void ThumbChanged(TObject* sender);

  // Layout and painting
  bool IsVertical() const { return Orientation() == TVUXOrientation::toVertical; }
  TVUXTrackBarThumb StandardThumb() const;
  TVUXTrackBarLayout Layout() const;
  void DrawTrack(TRect rect);
  void DrawTicks(const TVUXTrackBarLayout& layout);
  void DrawThumb(const TRect& rect);
  void DrawFocus(const TRect& rect);
  void RedrawThumb(const TRect& old_rect);

  // Moving. The steps that return a bool run handlers, and tell whether the bar is still there.
  int Clamped(std::int64_t value) const;
  bool Report(TScrollCode code, int value);
  bool Track(TScrollCode code, int value);
  bool Step(TScrollCode code);
  void StepPage();
  void TimerExpired(TObject* sender);
  bool PressKey(WORD key);

  TSettings settings_;
  TVUXFillObject track_fill_;
  TBitmap thumb_;
  TVUXRepeatTimer page_timer_{kPageRepeatInterval, kPageRepeatInterval, {this, &Self::TimerExpired}};
  TPoint page_point_;
  int margin_ = 1;
  int tick_gap_ = -1;
  TColor track_color_ = clWhite;
  TVUXBorderStyle track_border_style_ = TVUXBorderStyle::lsLoweredExt;
  TVUXThumbStyle thumb_style_ = TVUXThumbStyle::tsStandard;
  bool pages_before_thumb_ = false;
  bool is_thumb_held_ = false;
  bool is_taking_list_picture_ = false;
};

}  // namespace vux
