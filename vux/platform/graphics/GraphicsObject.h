#pragma once

#include <vux/platform/graphics/GdiHandles.h>
#include <vux/platform/runtime/Event.h>
#include <vux/platform/runtime/Persistent.h>

#include <memory>

namespace vux {

/// What pen, brush and font have in common: a description that reports its changes, and a GDI object that is made
/// from it on first use.
class TGraphicsObject : public TPersistent {
  VUX_CLASS(TGraphicsObject, TPersistent);

 public:
  TNotifyEvent OnChange;

  bool HandleAllocated() const { return slot_ && slot_->object; }

 protected:
  /// Holds the GDI object. Copies of a font share one slot, and a canvas keeps the slot of what it has selected, so
  /// an object is never deleted while a DC uses it.
  struct TSlot {
    TGdiObject<HGDIOBJ> object;
    COLORREF rgb = 0;  ///< The colour that the object was made with.
  };

  const std::shared_ptr<TSlot>& Slot() const;

  /// The GDI object, made anew if there is none or if it was made for another `rgb`, as after a change of the
  /// system colours.
  HGDIOBJ Object(COLORREF rgb) const;
  virtual HGDIOBJ CreateObject(COLORREF rgb) const = 0;

  /// Replaces the GDI object without a notification.
  void SetSlot(std::shared_ptr<TSlot> slot);

  /// Notifies of a change that leaves the GDI object as it is.
  void Changed();

  /// Stores a new value, drops the GDI object and notifies.
  template <class T>
  void StoreAndNotify(T& field, T value) {
    if (!StoreIfChanged(field, std::move(value))) return;
    slot_.reset();
    Changed();
  }

 private:
  friend class TCanvas;

  mutable std::shared_ptr<TSlot> slot_;
  unsigned revision_ = 1;
};

}  // namespace vux
