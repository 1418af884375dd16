#pragma once

#include <vux/platform/windowing/HintWindow.h>
#include <vux/system/hints/VUXCustomShapeHint.h>

namespace vux {

class TVUXShapeHint;

/// The component that was enabled last, whose settings the application's balloons use; null when there is none.
inline TVUXShapeHint* ShapeHintControl = nullptr;

/// A balloon. It is painted once, as it appears, over a snapshot of the screen, so that what lies round the shape looks
/// transparent.
class TVUXShapeHintWindow : public THintWindow {
  VUX_CLASS(TVUXShapeHintWindow, THintWindow);

 public:
  /// The rectangle that makes ActivateHint point at `point` rather than at the mouse.
  static TRect RectFor(TPoint point) { return {point.x, point.y, -1, -1}; }

  void ActivateHint(TRect rect, std::string_view hint) override;

  /// With a component, makes this a message window that has that one's settings.
  void ActivateHintExt(const TRect& rect, std::string_view hint, TVUXCustomShapeHint* component);

  /// Frees the window, or has that done when its procedure has returned.
  void Release();
  /// The same without raising OnCloseHintWindow.
  void Discard();

 protected:
  void CreateParams(TCreateParams& params) override;
  void WndProc(TMessage& message) override;
  void Paint() override;

  /// Grows the text's rectangle to the window's.
  virtual void CalculateDimensions(TRect& rect);
  /// Draws the shape, and moves the text's rectangle into it.
  virtual void Draw(TBitmap& bitmap, TVUXHintPosition position, TRect& rect);
  virtual void GetTextSize(std::string_view text, TVUX3DCaption& font_3d, TRect& rect, const TFont& font,
                           bool word_wrap, bool show_accel_char, int margin, UINT flags);
  virtual void DrawText(TCanvas& canvas, std::string_view text, const TVUX3DCaption& font_3d, const TRect& rect);
  virtual TVUXCustomShapeHint* GetShapeHintControl() const;

 private:
  void ShowBalloon(TPoint point, std::string_view hint);
  void HandleMessage(TMessage& message);

  TWeakRef<TVUXCustomShapeHint> component_;
  int running_procedures_ = 0;
  bool is_message_ = false;
  bool is_released_ = false;
};

}  // namespace vux
