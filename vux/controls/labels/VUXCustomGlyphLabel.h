#pragma once

#include <vux/controls/base/VUXBeveled.h>
#include <vux/controls/labels/VUXBaseLabel.h>
#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/core/appearance/VUXGlyphTextLayout.h>

namespace vux {

/// A label with a picture from an image list beside its text. It declares "Bevel" and "Font3D", and its "Alignment"
/// is the layout of the two.
class TVUXCustomGlyphLabel : public TVUXBeveled<TVUXBaseLabel> {
  VUX_CLASS(TVUXCustomGlyphLabel, TVUXBeveled);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomGlyphLabel();

  TVUXGlyphTextLayout& Alignment() { return layout_; }
  const TVUXGlyphTextLayout& Alignment() const { return layout_; }
  void SetAlignment(const TVUXGlyphTextLayout& value) { layout_.Assign(value); }
  TVUX3DCaption& Font3D() { return font_3d_; }
  const TVUX3DCaption& Font3D() const { return font_3d_; }
  void SetFont3D(const TVUX3DCaption& value) { font_3d_.Assign(value); }

  void CorrectBounds() override;
  HPALETTE GetPalette() override;

 protected:
  void PaintLabel() override;

 private:
  TVUXGlyphTextLayout layout_;
  TVUX3DCaption font_3d_;
};

}  // namespace vux
