/*
 * Gives labels without a common base their shared painting steps: the bevel, letters cut out of a
 * fill, and the picture taken from an image list. Filled text is built from two bitmaps of the
 * same size, a mask with the letters and a filling, which are then combined on the label's canvas.
 */
#include <vux/controls/base/VUXBaseGraphicControl.h>
#include <vux/controls/labels/VUXLabelPainting.h>
#include <vux/core/appearance/VUXBevel.h>
#include <vux/core/appearance/VUXFillObject.h>
#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/core/drawing/VUXBitmaps.h>

namespace vux {

TRect VUXPaintLabelBevel(TVUXBaseGraphicControl& label, const TVUXBevel& bevel, const TRect& rect) {
  return bevel.PaintBevel(label.Canvas(), rect, label.Transparent() || bevel.BorderColor() == label.Color());
}

void VUXPaintFilledText(TVUXBaseGraphicControl& label, const TRect& area, const TVUXFillObject& fill, TColor mask_color,
                        TFunctionRef<void(TCanvas& mask, const TRect& rect)> write) {
  if (area.IsEmpty()) return;
  const TColor text_color = label.Font().Color();
  TBitmap mask;
  VUXBmpCreateFromRect(mask, area, mask_color);
  // The callback has to write in the label's font colour, because text_color is what marks the
  // letters when the mask is combined below.
  write(mask.Canvas(), mask.Rect());
  TBitmap filling(area.Size());
  fill.FillCanvas(filling.Canvas(), filling.Rect(), fill.Style() == TVUXFillStyle::sfBrush ? mask_color : text_color);
  VUXMaskBmpDraw(label.Canvas(), area, mask, filling, text_color, mask_color);
}

void VUXTakeListBitmap(TVUXFillObject& fill, const TVUXBaseControl& control) {
  if (control.IMLEmpty()) return fill.ListBitmap().Clear();
  control.ImageList()->GetBitmapItem(control.ListIndex(), control.ImageIndex(), fill.ListBitmap());
}

}  // namespace vux
