/*
 * Shows a bitmap, its own or that of a linked control, after running BackFX over a copy. GetBitmap
 * picks the source, and the palette, the size, the empty test and Paint go through it. Paint fits
 * the bounds first and stops if they have changed; otherwise it prepares the background and bevel
 * and hands the picture to DrawPicture.
 */
#include <vux/controls/images/VUXCustomNImage.h>

#include <vux/core/drawing/VUXBitmapDraw.h>

namespace vux {
namespace {

using enum TVUXTransparentMode;

TVUXDrawFlags FlagsOf(TVUXTransparentMode mode) {
  if (mode == tpNone) return {};
  return {mode == tpTransparentColor ? TVUXDrawFlag::dsfBrushCopy : TVUXDrawFlag::dsfTransparent};
}

}  // namespace

void TVUXCustomNImage::Describe(TClassBuilder<Self>& type) {
  PublishImageControl(type);
  type.Publish({"BackFX", "Style"});
  type.Publish("TransparentStyle", &Self::TransparentStyle);
  type.Publish("Transparent");
  type.Declare("Bitmap", &Self::Bitmap);
  type.Declare("Control", &Self::Control, &Self::SetControl);
}

void TVUXCustomNImage::SetControl(TVUXCustomNImage* value) {
  if (value == Control() || value == this) return;
  control_ = value;
  if (value != nullptr) value->FreeNotification(this);
  InvalidateControl();
}

void TVUXCustomNImage::Notification(TComponent* component, TOperation operation) {
  Base::Notification(component, operation);
  if (operation == TOperation::opRemove && component == Control()) SetControl(nullptr);
}

// Reads the other control's own bitmap and not its GetBitmap, so a link is followed for one step:
// if a first control links to a second and that to a third, the first shows the second's bitmap.
// Two controls linked to each other therefore cause no endless recursion.
const TBitmap& TVUXCustomNImage::GetBitmap(TBitmap*) const { return HasControl() ? control_->bitmap_ : bitmap_; }

HPALETTE TVUXCustomNImage::GetPalette() {
  const TBitmap& picture = GetBitmap(nullptr);
  return picture.Empty() ? nullptr : picture.Palette();
}

bool TVUXCustomNImage::CorrectBounds() {
  const TBitmap& picture = GetBitmap(nullptr);
  // Painting a copy must not shrink an empty control to nothing.
  if (picture.Empty() && InState(csPaintCopy)) return false;
  return FitTo(picture.Size());
}

void TVUXCustomNImage::Paint() {
  if (IsLoading() || CorrectBounds()) return;
  if (!Transparent()) FillControl();
  if (Transparent() && GetEmpty() && BevelExt() == 0) return Base::Paint();

  const TRect inside = Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
  if (GetEmpty()) return;
  TBitmap scratch;
  const TBitmap& source = GetBitmap(InState(csPaintCopy) ? &scratch : nullptr);
  try {
    // GetEmpty is false during csPaintCopy whatever the bitmap holds, so an empty source can get
    // this far.
    if (!source.Empty()) DrawPicture(source, inside);
  } catch (const Exception&) {
    // An error message would uncover the control, and so come back for ever.
  }
}

void TVUXCustomNImage::DrawPicture(const TBitmap& source, const TRect& area) {
  const TPaletteSelection palette = UsePalette(source.Palette());
  // BackFX works on this copy, so the source, which may belong to another control, stays as it is.
  TBitmap work(source.Size(), TPixelFormat::pf24bit);
  work.Canvas().Draw(0, 0, source);
  DrawBackFX(work);

  const TVUXTransparentMode mode = transparent_style_.Mode();
  const TColor color = mode == tpRestoreBack ? source.TransparentColor() : transparent_style_.Color();
  DrawStyled(Canvas(), area, FlagsOf(mode),
             [&](TVUXDrawFlags flags) { VUXBmpClipDraw(Canvas(), area, work, flags, {}, color); });
}

}  // namespace vux
