/*
 * Makes GDI objects on demand, keeps each in a slot that can be shared, and counts changes in a
 * revision number.
 */
#include <vux/platform/graphics/GraphicsObject.h>

namespace vux {

const std::shared_ptr<TGraphicsObject::TSlot>& TGraphicsObject::Slot() const {
  if (!slot_) slot_ = std::make_shared<TSlot>();
  return slot_;
}

HGDIOBJ TGraphicsObject::Object(COLORREF rgb) const {
  // Drops only this reference: other holders of the slot keep the old object.
  if (HandleAllocated() && slot_->rgb != rgb) slot_.reset();
  TSlot& slot = *Slot();
  if (!slot.object) {
    slot.object.Reset(GdiCheck(CreateObject(rgb)));
    slot.rgb = rgb;
  }
  return slot.object.Get();
}

void TGraphicsObject::SetSlot(std::shared_ptr<TSlot> slot) {
  if (StoreIfChanged(slot_, std::move(slot))) ++revision_;
}

void TGraphicsObject::Changed() {
  ++revision_;
  OnChange(this);
}

}  // namespace vux
