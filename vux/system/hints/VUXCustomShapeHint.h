#pragma once

#include <vux/core/appearance/VUXShadow.h>
#include <vux/system/hints/VUXCustomHint.h>

#include <optional>

namespace vux {

class TControl;

/// The shape of a balloon. A nose points at what the hint is about.
VUX_ENUM(TVUXHintStyle, hsRect, hsRoundRect, hsEllipse, hsNoseRect, hsNoseRoundRect, hsNoseEllipse);

/// The settings of a balloon hint.
class TVUXCustomShapeHint : public TVUXCustomHint {
  VUX_CLASS(TVUXCustomShapeHint, TVUXCustomHint);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TColor BorderColor() const { return border_color_; }
  void SetBorderColor(TColor value) { border_color_ = value; }

  /// The position that is tried first. Where the balloon would leave the screen, the others follow.
  TVUXHintPosition Position() const { return position_; }
  void SetPosition(TVUXHintPosition value) { position_ = value; }
  TVUXHintStyle Style() const { return style_; }
  void SetStyle(TVUXHintStyle value) { style_ = value; }

  /// Its depth takes room in the window also while it is not drawn.
  TVUXShadow& Shadow() { return shadow_; }
  const TVUXShadow& Shadow() const { return shadow_; }
  void SetShadow(const TVUXShadow& value) { shadow_.Assign(value); }

  /// Whether a message window of this component takes the mouse, and closes at the first click or key.
  virtual bool ClosesOnInput() const { return false; }

  TNotifyEvent OnCloseHintWindow;

 protected:
  TVUXCustomShapeHint();

  /// The control's centre on the screen; none unless there is a control that is visible and has a parent.
  static std::optional<TPoint> HintPointOf(const TControl* control);

 private:
  TVUXShadow shadow_;
  TColor border_color_ = clBlack;
  TVUXHintPosition position_ = TVUXHintPosition::hpAboveRight;
  TVUXHintStyle style_ = TVUXHintStyle::hsNoseRoundRect;
};

}  // namespace vux
