#pragma once

#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/core/base/VUXCustomComponent.h>
#include <vux/platform/graphics/Font.h>

namespace vux {

/// Where a hint lies, seen from the point that it is about.
VUX_ENUM(TVUXHintPosition, hpAboveLeft, hpAboveRight, hpBelowLeft, hpBelowRight);

/// The base of the components that give the application's hints another window. That happens when one has been loaded,
/// or when Enabled is set. Declares "Color", "Enabled", "Font", "Font3D" and "MaxWidth".
class TVUXCustomHint : public TVUXCustomComponent {
  VUX_CLASS(TVUXCustomHint, TVUXCustomComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TColor Color() const { return color_; }
  void SetColor(TColor value) { color_ = value; }

  /// Setting it, even to the same value, installs this component's window class or the platform's.
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool value);

  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& value) { font_.Assign(value); }
  TVUX3DCaption& Font3D() { return font_3d_; }
  const TVUX3DCaption& Font3D() const { return font_3d_; }
  void SetFont3D(const TVUX3DCaption& value) { font_3d_.Assign(value); }

  /// Where the text wraps: in pixels, or -n for the n-th part of the screen's width.
  int MaxWidth() const { return max_width_; }
  void SetMaxWidth(int value) { max_width_ = value; }
  /// The same in pixels, and at least 1.
  int WrapWidth() const;

  void Loaded() override;

 protected:
  explicit TVUXCustomHint(TClass window_class);

 private:
  TClass window_class_;
  TFont font_;
  TVUX3DCaption font_3d_;
  TColor color_ = clInfoBk;
  int max_width_ = -4;
  bool enabled_ = true;
};

}  // namespace vux
