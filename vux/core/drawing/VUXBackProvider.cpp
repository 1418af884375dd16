#include <vux/core/drawing/VUXBackProvider.h>

#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {
namespace {

// The form providers that are alive form a list, the newest first.
constinit TVUXFormBackProvider* newest_form_provider = nullptr;

/// Half of what the border takes from a length; a scroll bar is no part of the border.
int BorderBefore(int outer, int client, int scroll_bar) { return (outer - client - scroll_bar) / 2; }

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
  const TPoint corner = control.BoundsRect().TopLeft();
  const TRect client = control.ClientRect();
  if (client.Size() == control.BoundsRect().Size()) return corner;

  const auto* windowed = dynamic_cast<const TWinControl*>(&control);
  const LONG style = windowed != nullptr ? GetWindowLongA(windowed->WindowHandle(), GWL_STYLE) : 0;
  const int bar_width = (style & WS_VSCROLL) != 0 ? GetSystemMetrics(SM_CXVSCROLL) : 0;
  const int bar_height = (style & WS_HSCROLL) != 0 ? GetSystemMetrics(SM_CYHSCROLL) : 0;
  return corner + TPoint(BorderBefore(control.Width(), client.Width(), bar_width),
                         BorderBefore(control.Height(), client.Height(), bar_height));
}

bool VUXDrawParentBack(const TControl& control, TCanvas& canvas, const TRect& area) {
  TVUXBackProvider* provider = VUXFindBackProvider(control);
  return provider != nullptr && provider->BackDrawArea(canvas, area, VUXClientOffset(control));
}

}  // namespace vux
