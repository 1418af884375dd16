/*
 * Draws a bevel, a fill and a caption as one control whose transparency follows the fill: changes
 * of the caption and the fill object arrive in GetChange, which updates the transparency for the
 * latter and asks for a repaint.
 */
#pragma once

#include <vux/controls/base/VUXGraphicControl.h>
#include <vux/core/appearance/VUXCaption.h>
#include <vux/core/appearance/VUXFillObject.h>

namespace vux {

/// An area with a fill and a caption. It is transparent when the fill leaves gaps.
class TVUXFill : public TVUXGraphicControl {
  VUX_CLASS(TVUXFill, TVUXGraphicControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXFill() { ForwardChangesOf(caption_, fill_object_); }

  TVUXCaption& Caption() { return caption_; }
  const TVUXCaption& Caption() const { return caption_; }
  TVUXFillObject& FillObject() { return fill_object_; }
  const TVUXFillObject& FillObject() const { return fill_object_; }
  void SetFillObject(const TVUXFillObject& value) { fill_object_.Assign(value); }

  void GetChange(TObject* sender) override;
  HPALETTE GetPalette() override { return Transparent() ? nullptr : fill_object_.GetPalette(); }

 protected:
  bool GetEmpty() const override;
  void GetIMLChange(TObject* sender) override;
  void Paint() override;

 private:
  TVUXCaption caption_;
  TVUXFillObject fill_object_;
  // While it is true, GetChange returns at once, so that a change reported during Paint does not
  // ask for another paint.
  bool is_painting_ = false;
};

}  // namespace vux
