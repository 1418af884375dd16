#pragma once

#include <vux/controls/base/VUXCommonProperties.h>
#include <vux/controls/base/VUXGraphicControl.h>
#include <vux/core/base/VUXFillStyles.h>
#include <vux/core/drawing/VUXDrawFlags.h>

namespace vux {

/// A graphic control that fits a picture into the area inside its bevel. It declares "QuickDraw" and "Style".
class TVUXBaseImage : public TVUXGraphicControl {
  VUX_CLASS(TVUXBaseImage, TVUXGraphicControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Draws without selecting the picture's palette.
  bool QuickDraw() const { return quick_draw_; }
  void SetQuickDraw(bool value) { StoreAndNotify(quick_draw_, value); }

  /// With sbAutosize the control takes the picture's size whenever it paints.
  TVUXBitmapStyle Style() const { return style_; }
  void SetStyle(TVUXBitmapStyle value) { StoreAndNotify(style_, value); }

  /// Adds the flags that lay the picture as Style asks. Without a bevel dsfClip is then toggled.
  void AddStyleFlags(TVUXDrawFlags& flags) const;

 protected:
  /// Publishes what the controls of this family have in common.
  template <class Class>
  static void PublishImageControl(TClassBuilder<Class>& type) {
    type.Publish(kLayoutProperties);
    type.Publish(kColorProperties);
    type.Publish(kDragProperties);
    VUXPublishCommonProperties(type);
    type.Publish({"Bevel", "QuickDraw"});
  }

  /// Sizes the control to its picture, if that is asked for; true if the bounds have changed.
  virtual bool CorrectBounds() { return false; }

  /// CorrectBounds for a picture of that size, which does not count while GetEmpty holds.
  bool FitTo(TSize picture);

  /// Calls `draw` with `flags` and those of Style, and does the clipping to `area` for it.
  void DrawStyled(TCanvas& canvas, const TRect& area, TVUXDrawFlags flags, TFunctionRef<void(TVUXDrawFlags)> draw);

  /// Keeps `palette` selected in the canvas, in the background, unless QuickDraw is on.
  TPaletteSelection UsePalette(HPALETTE palette);

 private:
  bool quick_draw_ = true;
  TVUXBitmapStyle style_ = TVUXBitmapStyle::sbNone;
};

}  // namespace vux
