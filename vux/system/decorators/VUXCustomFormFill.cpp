#include <vux/system/decorators/VUXCustomFormFill.h>

#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/windowing/Form.h>

namespace vux {

using enum TVUXPaintMode;

void TVUXCustomFormFill::Describe(TClassBuilder<Self>& type) {
  DeclareImageSource(type);
  type.Publish("About");
  type.Publish("DefaultFill", &Self::DefaultFill, &Self::SetDefaultFill).Default(true);
  type.Publish({"Enabled", "ImageList", "ImageIndex", "ListIndex"});
  type.Publish("PaintMode", &Self::PaintMode, &Self::SetPaintMode).Default(pcControl);
  type.Publish("OnPaint", &Self::OnPaint);
}

void TVUXCustomFormFill::BeforeDestruction() {
  if (IsHooked()) Invalidate();
  Base::BeforeDestruction();
}

void TVUXCustomFormFill::SetPaintMode(TVUXPaintMode value) {
  if (vux::StoreIfChanged(paint_mode_, value)) GetChange(nullptr);
}

void TVUXCustomFormFill::Init() {
  if (!Enabled()) return;
  Base::Init();
  if (!IsLoading()) Invalidate();
}

void TVUXCustomFormFill::RestoreState() {
  if (!IsDestroying()) Invalidate();
}

void TVUXCustomFormFill::GetChange(TObject*) {
  changed_ = true;
  if (Enabled() && !IsDesigning()) Invalidate();
}

void TVUXCustomFormFill::GetIMLChange(TObject*) { Invalidate(); }

void TVUXCustomFormFill::InvalidateOwner(bool erase) const {
  const auto* owner = dynamic_cast<const TWinControl*>(Owner());
  if (owner != nullptr && owner->HandleAllocated()) InvalidateRect(GetOwnerHandle(), nullptr, erase);
}

TRect TVUXCustomFormFill::OwnerClientRect() const {
  const auto* owner = dynamic_cast<const TControl*>(Owner());
  return owner != nullptr ? owner->ClientRect() : TRect();
}

TColor TVUXCustomFormFill::OwnerColor() const {
  const auto* owner = dynamic_cast<const TControl*>(Owner());
  return owner != nullptr ? owner->Color() : clBtnFace;
}

void TVUXCustomFormFill::WndProc(TMessage& message) {
  if (!Enabled() || !HandleMessage(message)) Base::WndProc(message);
}

/// True when the message needs no passing on.
bool TVUXCustomFormFill::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_SIZE:
      changed_ = true;
      InvalidateOwner(erase_on_size_);
      return false;
    case WM_ERASEBKGND:
      if (IsLoading() || !PaintClientArea(message.WParamAs<HDC>())) return false;
      message.Result = 1;
      return true;
    case WM_HSCROLL:
    case WM_VSCROLL:
      InvalidateOwner(false);
      return false;
    case WM_PALETTECHANGED:
      Invalidate();
      return false;
    default:
      return false;
  }
}

bool TVUXCustomFormFill::PaintClientArea(HDC dc) {
  if (paint_mode_ != pcOwnerDraw || !OnPaint) return false;
  TCanvas canvas(dc);
  const TRect client = OwnerClientRect();
  if (default_fill_) canvas.FillRect(client, OwnerColor());
  OnPaint(this, canvas, client);
  return true;
}

}  // namespace vux
