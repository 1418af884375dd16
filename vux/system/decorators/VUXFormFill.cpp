/*
 * Paints a form's client area from a fill object: brush and picture styles go straight to the
 * canvas, gradients through a bitmap kept between paints. Changes of the fill object or image list
 * arrive in GetChange, which also decides again whether resizing must erase. The next paint then
 * rebuilds the bitmap if anything it depends on differs.
 */
#include <vux/system/decorators/VUXFormFill.h>

#include <vux/core/application/VUXOneInstance.h>

namespace vux {

using enum TVUXPaintMode;

void TVUXFormFill::Describe(TClassBuilder<Self>& type) { type.Publish("FillObject", &Self::FillObject); }

void TVUXFormFill::AfterConstruction() {
  Base::AfterConstruction();
  VUXRequireOnePerForm(*this, StaticClass(), false);
}

void TVUXFormFill::Loaded() {
  Base::Loaded();
  UpdateEraseOnSize();
}

void TVUXFormFill::GetChange(TObject* sender) {
  if (PaintMode() == pcControl && fill_object_.Style() != TVUXFillStyle::sfGradient) gradient_cache_.Clear();
  UpdateEraseOnSize();
  Base::GetChange(sender);
}

void TVUXFormFill::GetIMLChange(TObject* sender) {
  if (IMLEmpty()) {
    fill_object_.ListBitmap().Clear();
  } else {
    ImageList()->GetBitmapItem(ListIndex(), ImageIndex(), fill_object_.ListBitmap());
  }
  GetChange(sender);
}

void TVUXFormFill::UpdateEraseOnSize() {
  if (PaintMode() != pcNone) SetEraseOnSize(PaintMode() == pcOwnerDraw || fill_object_.GetMustRedraw());
}

bool TVUXFormFill::PaintClientArea(HDC dc) {
  if (PaintMode() != pcControl || fill_object_.GetEmpty()) return Base::PaintClientArea(dc);
  TCanvas canvas(dc);
  const TRect client = OwnerClientRect();
  // The area reaches one pixel past each far edge: a client of 300 by 200 is filled to 301 and
  // 201.
  if (fill_object_.Style() != TVUXFillStyle::sfGradient)
    return fill_object_.FillCanvas(canvas, {0, 0, client.Width() + 1, client.Height() + 1}, OwnerColor());
  PaintGradient(canvas, client);
  return true;
}

void TVUXFormFill::PaintGradient(TCanvas& canvas, const TRect& client) {
  if (client.IsEmpty()) return;
  const TSystemColors colors = TSystemColors::Now();
  // TakeChanged stands first so that it is called even when the size or the colours alone would
  // force a rebuild.
  if (TakeChanged() || gradient_cache_.Size() != client.Size() || colors != cache_colors_) {
    gradient_cache_ = TBitmap(client.Size());
    cache_colors_ = colors;
    fill_object_.FillCanvas(gradient_cache_.Canvas(), client, clBlack);
  }
  fill_object_.Gradient().SetRealPalette(canvas);
  canvas.Draw(0, 0, gradient_cache_);
}

}  // namespace vux
