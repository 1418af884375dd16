/*
 * Lets the children of a transparent panel paint the background that an ancestor supplies.
 * BackBitmapCheck decides whether there is one, and the bitmap, the mapping of points and the
 * drawing of areas follow its answer. BackDrawArea copies straight from the ancestor's bitmap or,
 * with effects on, through DrawThroughEffects.
 */
#include <vux/controls/panels/VUXCustomPanel.h>

#include <vux/platform/graphics/Bitmap.h>

namespace vux {

void TVUXCustomPanel::Describe(TClassBuilder<Self>& type) {
  type.Declare("Locked", &Self::Locked, &Self::SetLocked).Default(false);
  type.Declare("Color").Default(clBtnFace);
  type.Declare("ParentColor").Default(false);
}

TVUXCustomPanel::TVUXCustomPanel() {
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks, csReplicatable});
  SetColor(clBtnFace);
}

bool TVUXCustomPanel::BackBitmapCheck() const { return Transparent() && VUXFindBackProvider(*this) != nullptr; }

TBitmap* TVUXCustomPanel::BackBitmap() { return BackBitmapCheck() ? VUXParentBackBitmap(*this) : nullptr; }

TPoint TVUXCustomPanel::BackMapPoint(TPoint point) const {
  return BackBitmapCheck() ? VUXMapToParentBack(*this, point) : point;
}

bool TVUXCustomPanel::BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint src) {
  const TBitmap* back = IsLoading() || IsDestroying() ? nullptr : BackBitmap();
  // False tells the caller that nothing was drawn and `dest` still has to be filled.
  if (back == nullptr) return false;
  if (BackFXEnabled() && !BackFXPass()) {
    DrawThroughEffects(canvas, dest, src, *back);
  } else {
    canvas.CopyRect(dest, back->Canvas(), dest.Moved(VUXMapToParentBack(*this, src)));
  }
  return true;
}

/// An effect such as a flip depends on the whole client area, so all of that is processed whatever `dest` is.
void TVUXCustomPanel::DrawThroughEffects(TCanvas& canvas, const TRect& dest, TPoint src, const TBitmap& back) {
  // The buffer and the bitmap processed below are in the panel's own coordinates, so `src` is used
  // as it is; the direct copy in BackDrawArea has to map it to the ancestor's.
  if (const TBitmap* cached = BackFX().ValidBuffer()) return canvas.CopyRect(dest, cached->Canvas(), dest.Moved(src));
  const TRect client = ClientRect();
  if (client.IsEmpty()) return;
  TBitmap processed(client.Size(), TPixelFormat::pf24bit);
  BackFX().DrawCutRect2(back, client.Moved(VUXMapToParentBack(*this, {})), processed, processed.Rect());
  canvas.CopyRect(dest, processed.Canvas(), dest.Moved(src));
}

}  // namespace vux
