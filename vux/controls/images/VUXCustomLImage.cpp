/*
 * Draws an image of an image list, either straight onto the control or through an off-screen
 * bitmap. DrawImage and ComposeImage both go through DrawImageOn, which adds the transparency flag
 * and leaves layout and clipping to DrawStyled. DrawImageOn dereferences the image list, so a
 * caller has to rule out GetEmpty first.
 */
#include <vux/controls/images/VUXCustomLImage.h>

#include <vux/controls/base/VUXCustomControl.h>
#include <vux/core/containers/VUXCustomImageList.h>
#include <vux/platform/graphics/Bitmap.h>

namespace vux {

void TVUXCustomLImage::Describe(TClassBuilder<Self>& type) {
  type.Declare("ForceTransparent", &Self::ForceTransparent, &Self::SetForceTransparent).Default(false);
  type.Declare("SilentMove", &Self::SilentMove, &Self::SetSilentMove).Default(false);
  PublishImageControl(type);
}

HPALETTE TVUXCustomLImage::GetPalette() { return GetEmpty() ? nullptr : ImageList()->Palette(ListIndex()); }

// The empty size is never used, as FitTo takes its own default while GetEmpty holds.
bool TVUXCustomLImage::CorrectBounds() { return FitTo(GetEmpty() ? TSize() : ImageList()->ImageSize(ListIndex())); }

bool TVUXCustomLImage::MovesSilently() const {
  const auto* parent = silent_move_ ? dynamic_cast<const TVUXCustomControl*>(Parent()) : nullptr;
  return parent != nullptr && parent->HandleAllocated() && parent->BackBitmapCheck();
}

void TVUXCustomLImage::DrawImage(const TRect& area) {
  const TPaletteSelection palette = UsePalette(GetPalette());
  DrawImageOn(Canvas(), area);
}

void TVUXCustomLImage::ComposeImage(const TRect& area, TFunctionRef<void(TCanvas&)> paint_back) {
  if (area.IsEmpty()) return;
  TBitmap work(area.Size());
  {
    // Maps the control's coordinates onto the bitmap: with an area at (2, 2), that point lands on
    // pixel (0, 0). The shift has to end before DrawImageOn, whose rectangle already starts at the
    // bitmap's corner.
    const TOriginShift origin(work.Canvas().Handle(), -area.TopLeft());
    paint_back(work.Canvas());
  }
  DrawImageOn(work.Canvas(), work.Rect());
  const TPaletteSelection palette = UsePalette(work.Palette());
  Canvas().Draw(area.left, area.top, work);
}

void TVUXCustomLImage::DrawImageOn(TCanvas& canvas, const TRect& area) {
  TVUXDrawFlags transparency;
  transparency.Set(TVUXDrawFlag::dsfTransparent, force_transparent_);
  const TVUXCustomImageList& list = *ImageList();
  DrawStyled(canvas, area, transparency, [&](TVUXDrawFlags flags) {
    list.ClipDraw(canvas, area, flags, {}, list.TransparentColor(ListIndex(), ImageIndex()), ListIndex(), ImageIndex());
  });
}

}  // namespace vux
