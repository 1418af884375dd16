#pragma once

#include <vux/controls/meters/VUXBaseMeter.h>
#include <vux/core/appearance/VUXFillObject.h>

namespace vux {

/// A meter whose bar is painted by a fill object. It declares its properties.
class TVUXCustomProgressFill : public TVUXBaseMeter {
  VUX_CLASS(TVUXCustomProgressFill, TVUXBaseMeter);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomProgressFill() { ForwardChangesOf(fill_object_); }

  /// The frame round the bar.
  TVUXBorderStyle Bar3D() const { return bar_3d_; }
  void SetBar3D(TVUXBorderStyle value) { StoreAndNotify(bar_3d_, value); }

  /// Of what the fill leaves free in the bar.
  TColor BrushBackColor() const { return brush_back_color_; }
  void SetBrushBackColor(TColor value) { StoreAndNotify(brush_back_color_, value); }

  TVUXFillObject& FillObject() { return fill_object_; }
  const TVUXFillObject& FillObject() const { return fill_object_; }
  void SetFillObject(const TVUXFillObject& value) { fill_object_.Assign(value); }

 protected:
  void DrawBar(TCanvas& canvas, const TAreas& areas) override;
  void GetIMLChange(TObject* sender) override;

 private:
  TVUXFillObject fill_object_;
  TColor brush_back_color_ = clBtnFace;
  TVUXBorderStyle bar_3d_ = TVUXBorderStyle::lsNone;
};

}  // namespace vux
