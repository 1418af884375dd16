#pragma once

#include <vux/platform/windowing/GraphicControl.h>

namespace vux {

/// bsBox is a single edge round the control and bsFrame a groove or a ridge; the lines are one side of a frame.
VUX_ENUM(TBevelShape, bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer);
VUX_ENUM(TBevelStyle, bsLowered, bsRaised);

/// A line or a frame that divides a form.
class TBevel : public TGraphicControl {
  VUX_CLASS(TBevel, TGraphicControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TBevel() { SetSize(50, 50); }

  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape value);
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle value);

 protected:
  void Paint() override;

 private:
  TBevelShape shape_ = TBevelShape::bsBox;
  TBevelStyle style_ = TBevelStyle::bsLowered;
};

}  // namespace vux
