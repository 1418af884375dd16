#pragma once

#include <vux/controls/labels/VUXCustomLabel.h>
#include <vux/core/appearance/VUXFillObject.h>

namespace vux {

/// A standard label whose letters are painted by a fill object, unless that is empty or the label disabled. The
/// picture from the image list goes to the fill. It declares "BrushBackColor" and "FillObject".
class TVUXCustomLabelFill : public TVUXCustomLabel {
  VUX_CLASS(TVUXCustomLabelFill, TVUXCustomLabel);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomLabelFill();

  TVUXFillObject& FillObject() { return fill_; }
  const TVUXFillObject& FillObject() const { return fill_; }
  void SetFillObject(const TVUXFillObject& value) { fill_.Assign(value); }

  /// Stands for "no letter here", so it must differ from the font's colour. It also lies behind a hatched brush.
  TColor BrushBackColor() const { return brush_back_color_; }
  void SetBrushBackColor(TColor value) { StoreAndNotify(brush_back_color_, value); }

 protected:
  void GetIMLChange(TObject* sender) override;
  void PaintLabel() override;

 private:
  TVUXFillObject fill_;
  TColor brush_back_color_ = clBtnFace;
};

}  // namespace vux
