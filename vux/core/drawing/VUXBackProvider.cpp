#include <vux/core/drawing/VUXBackProvider.h>

#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {
namespace {

// The form providers that are alive form a list, the newest first.
constinit TVUXFormBackProvider* newest_form_provider = nullptr;

}  // namespace

TVUXFormBackProvider::TVUXFormBackProvider(const TComponent& self)
    : self_(self), older_(std::exchange(newest_form_provider, this)) {}

TVUXFormBackProvider::~TVUXFormBackProvider() {
  TVUXFormBackProvider** link = &newest_form_provider;
  while (*link != this) link = &(*link)->older_;
  *link = older_;
}

TVUXFormBackProvider* TVUXFormBackProvider::Of(const TComponent& form) {
  TVUXFormBackProvider* oldest = nullptr;
  for (TVUXFormBackProvider* provider = newest_form_provider; provider != nullptr; provider = provider->older_) {
    if (provider->self_.Owner() == &form) oldest = provider;
  }
  return oldest;
}

bool TVUXFormBackProvider::BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint src) {
  const TBitmap* bitmap = BackBitmapCheck() ? BackBitmap() : nullptr;
  if (bitmap == nullptr) return false;
  canvas.CopyRect(dest, bitmap->Canvas(), dest.Moved(src));
  return true;
}

TVUXBackProvider* VUXFindBackProvider(const TControl& control) {
  TWinControl* parent = control.Parent();
  if (parent == nullptr || !parent->HandleAllocated()) return nullptr;
  auto* provider = dynamic_cast<TVUXBackProvider*>(parent);
  if (provider == nullptr) provider = TVUXFormBackProvider::Of(*parent);
  return provider != nullptr && provider->BackBitmapCheck() ? provider : nullptr;
}

TPoint VUXClientOffset(const TControl& control) {
  const TRect bounds = control.BoundsRect();
  const bool has_border = control.ClientRect().Size() != bounds.Size();
  if (!has_border || control.Parent() == nullptr) return bounds.TopLeft();
  return control.ClientOrigin() - control.Parent()->ClientOrigin();
}

TBitmap* VUXParentBackBitmap(const TControl& control) {
  TVUXBackProvider* provider = VUXFindBackProvider(control);
  return provider != nullptr ? provider->BackBitmap() : nullptr;
}

TPoint VUXMapToParentBack(const TControl& control, TPoint point) {
  const TVUXBackProvider* provider = VUXFindBackProvider(control);
  return provider != nullptr ? provider->BackMapPoint(VUXClientOffset(control) + point) : point;
}

bool VUXDrawParentBack(const TControl& control, TCanvas& canvas, const TRect& area) {
  TVUXBackProvider* provider = VUXFindBackProvider(control);
  return provider != nullptr && provider->BackDrawArea(canvas, area, VUXClientOffset(control));
}

}  // namespace vux
