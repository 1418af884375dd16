/*
 * Paints an image-list control, either drawing the image directly or, when SilentMove and
 * CheckOptimized allow it, composing it off screen with the background.
 */
#include <vux/controls/images/VUXLImage.h>

namespace vux {

void TVUXLImage::Describe(TClassBuilder<Self>& type) {
  type.Publish("ForceTransparent");
  type.Publish(kImageProperties);
  type.Publish({"SilentMove", "Style", "Transparent"});
}

void TVUXLImage::Paint() {
  if (IsLoading() || CorrectBounds()) return;
  const bool composes = SilentMove() && CheckOptimized() && !GetEmpty();
  // The composed path puts the background into its bitmap itself; filling here first would bring
  // back the flicker that SilentMove avoids.
  if (!Transparent() && !composes) FillControl();
  if (Transparent() && GetEmpty() && BevelExt() == 0) return Base::Paint();

  const TRect inside = Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
  if (GetEmpty()) return;
  try {
    if (!composes) return DrawImage(inside);
    ComposeImage(inside, [&](TCanvas& canvas) { PaintBackground(canvas, inside); });
  } catch (const Exception&) {
    // An error message would uncover the control, and so come back for ever.
  }
}

}  // namespace vux
