/*
 * Paints a picture into a control and fits the control to it on demand. The constructor hooks
 * PictureChanged to the picture, so a change there leads to a repaint and a new size, while
 * Stretch and Center only repaint.
 */
#include <vux/platform/graphics/Graphic.h>
#include <vux/platform/stock/Image.h>
#include <vux/platform/windowing/PropertyGroups.h>

namespace vux {

void TImage::Describe(TClassBuilder<Self>& type) {
  type.Publish(kLayoutProperties);
  type.Publish("AutoSize");
  type.Publish("Center", &Self::Center, &Self::SetCenter).Default(false);
  type.Publish("Picture", &Self::Picture);
  type.Publish("Stretch", &Self::Stretch, &Self::SetStretch).Default(false);
  type.Publish("Transparent", &Self::Transparent, &Self::SetTransparent).Default(false);
  type.Publish({"Enabled", "PopupMenu", "Visible"});
  type.Publish(kHintProperties);
  type.Publish(kClickEvents);
  type.Publish(kMouseEvents);
}

TImage::TImage() {
  picture_.OnChange = {this, &Self::PictureChanged};
  SetSize(105, 105);
}

void TImage::SetStretch(bool value) {
  if (StoreIfChanged(stretch_, value)) Invalidate();
}

void TImage::SetCenter(bool value) {
  if (StoreIfChanged(center_, value)) Invalidate();
}

void TImage::SetTransparent(bool value) {
  // Goes through PictureChanged because the flag has to reach the graphic, which does the
  // transparent drawing.
  if (StoreIfChanged(transparent_, value)) PictureChanged(this);
}

void TImage::PictureChanged(TObject*) {
  // Set at every change, since the picture may now hold another graphic that has not had the flag.
  if (TGraphic* graphic = picture_.Graphic()) graphic->SetTransparent(transparent_);
  Invalidate();
  AdjustSize();
}

bool TImage::CanAutoSize(int& new_width, int& new_height) {
  if (picture_.Empty()) return false;
  new_width = picture_.Width();
  new_height = picture_.Height();
  return true;
}

void TImage::Paint() {
  if (picture_.Empty()) {
    if (IsDesigning()) Canvas().DrawFocusRect(ClientRect());
    return;
  }
  if (stretch_) return Canvas().StretchDraw(ClientRect(), *picture_.Graphic());
  // A control 105 wide centres a picture 45 wide at x = 30; one 205 wide starts at -50 and loses
  // the same on both sides.
  const TPoint at = center_ ? TPoint((Width() - picture_.Width()) / 2, (Height() - picture_.Height()) / 2) : TPoint();
  Canvas().Draw(at.x, at.y, *picture_.Graphic());
}

}  // namespace vux
