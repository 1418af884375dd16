#pragma once

#include <vux/controls/base/VUXBaseGraphicControl.h>
#include <vux/controls/base/VUXLabelOptions.h>
#include <vux/core/base/VUXLayoutStyles.h>

namespace vux {

class TVUX3DCaption;
class TVUXTimerItem;

/// What the text labels share: alignment, the accelerator, automatic size and twinkling. Any change of the font, even
/// an inherited one, turns ParentFont off.
///
/// It declares kTwinkleProperties, "Alignment", "FocusControl", "MultiLine", "Options" and "ShowAccelChar".
class TVUXBaseLabel : public TVUXBaseGraphicControl {
  VUX_CLASS(TVUXBaseLabel, TVUXBaseGraphicControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXBaseLabel();
  ~TVUXBaseLabel() override;

  TVUXAlignment Alignment() const { return alignment_; }
  void SetAlignment(TVUXAlignment value) { StoreAndNotify(alignment_, value); }
  bool MultiLine() const { return multi_line_; }
  void SetMultiLine(bool value) { StoreAndNotify(multi_line_, value); }
  TVUXLabelOptions Options() const { return options_; }
  void SetOptions(TVUXLabelOptions value) { StoreAndNotify(options_, value); }
  UINT GetOptionsFlag() const { return VUXLabelOptionFlags(options_); }
  void SetAutoSize(bool value) override;

  /// Whether an ampersand marks the accelerator, which focuses FocusControl.
  bool ShowAccelChar() const { return show_accel_char_; }
  void SetShowAccelChar(bool value);
  TWinControl* FocusControl() const { return focus_control_; }
  virtual void SetFocusControl(TWinControl* value);

  /// Raises if TwinkleVisible is no positive multiple of 50 ms or the application has no timer left, and is on even so.
  bool Twinkle() const { return twinkle_; }
  void SetTwinkle(bool value);

  /// In milliseconds. The first is how long the text stays hidden, and the second how long it stays shown.
  int TwinkleVisible() const { return twinkle_visible_; }
  void SetTwinkleVisible(int value) { twinkle_visible_ = value; }
  int TwinkleInVisible() const { return twinkle_invisible_; }
  void SetTwinkleInVisible(int value) { twinkle_invisible_ = value; }

  /// The colour of the hidden text; with clNone it is not drawn at all.
  TColor TwinkleColor() const { return twinkle_color_; }
  void SetTwinkleColor(TColor value) { twinkle_color_ = value; }

  /// The text that is drawn and measured.
  virtual std::string GetLabelText() const { return Caption(); }

  /// The font or a caption effect has changed.
  virtual void FontChange(TObject* sender);

  /// Applies AutoSize.
  virtual void CorrectBounds() {}

  /// Resizes and repaints.
  void GetChange(TObject* sender) override;
  void Loaded() override;

 protected:
  /// Where a text goes, and its DrawText flags.
  struct TTextPlace {
    TRect rect;
    UINT flags;
  };

  void Dispatch(TMessage& message) override;
  bool GetEmpty() const override { return Transparent() && GetLabelText().empty(); }

  /// Calls PaintLabel, unless the label is loading or painting already: measuring a turned text changes its effect,
  /// which asks for a repaint.
  void Paint() override;
  virtual void PaintLabel() { Base::Paint(); }

  // Steps for CorrectBounds

  bool SizesItself() const { return AutoSize() && !IsLoading(); }
  TSize MeasureText(std::string_view text, TVUX3DCaption& effect, int margin, UINT option_flags) const;

  // Steps for PaintLabel

  /// The flags for the alignment, the options, the reading order and the ampersand.
  UINT TextFlags() const;

  /// Aligns one line by its flags, and several lines, which DrawText cannot align vertically, by their rectangle.
  TTextPlace PlaceText(std::string_view text, TVUX3DCaption& effect, const TRect& area) const;
  TRect AlignedTextRect(std::string_view text, TVUX3DCaption& effect, const TRect& area) const;

  /// Draws in the label's font, as the twinkling has it just now.
  void DrawLabelText(std::string_view text, const TVUX3DCaption& effect, const TTextPlace& place);

  /// The client area less the gap that a status bar asks of its labels.
  TRect RectAfterGap() const;

 private:
  void OnTwinkleTimer(TObject* sender);
  void RemoveTwinkleTimer();

  TWeakRef<TWinControl> focus_control_;
  TWeakRef<TVUXTimerItem> twinkle_timer_;
  int twinkle_visible_ = 700;
  int twinkle_invisible_ = 700;
  TColor twinkle_color_ = clNone;
  TVUXLabelOptions options_;
  TVUXAlignment alignment_ = TVUXAlignment::agTopLeft;
  bool show_accel_char_ = true;
  bool multi_line_ = false;
  bool twinkle_ = false;
  bool is_text_shown_ = true;
  bool is_painting_ = false;
};

// For `type.Publish(...)`.
inline constexpr std::string_view kLabelTextProperties[] = {"Caption",   "Alignment",     "AutoSize",
                                                            "MultiLine", "ShowAccelChar", "FocusControl"};
inline constexpr std::string_view kTwinkleProperties[] = {"Twinkle", "TwinkleVisible", "TwinkleInVisible",
                                                          "TwinkleColor"};

/// What every text label publishes of its bases.
inline constexpr std::string_view kLabelProperties[] = {
    "About",          "Align",     "Anchors",  "BiDiMode",    "Color",          "Constraints", "DragCursor",
    "DragKind",       "DragMode",  "Enabled",  "Font",        "ParentBiDiMode", "ParentColor", "ParentFont",
    "ParentShowHint", "PopupMenu", "ShowHint", "Transparent", "Visible"};
inline constexpr std::string_view kLabelEvents[] = {"OnClick",   "OnDblClick",  "OnDragDrop",  "OnDragOver",
                                                    "OnEndDock", "OnEndDrag",   "OnMouseDown", "OnMouseMove",
                                                    "OnMouseUp", "OnStartDock", "OnStartDrag"};

}  // namespace vux
