#pragma once

#include <vux/platform/runtime/Component.h>
#include <vux/platform/windowing/ControlTypes.h>

namespace vux {

/// What a form that is being designed knows of its designer.
class TDesignerHook {
 public:
  /// Is offered every message of every control in design mode, first. True keeps it from the control.
  virtual bool IsDesignMsg(TControl& sender, TMessage& message) = 0;

  /// Something that is stored with the form has changed.
  virtual void Modified() {}

  /// The form gains or loses a component.
  virtual void Notification(TComponent*, TOperation) {}

  /// Paints the form's background, in place of its `Paint`.
  virtual void PaintGrid() {}

 protected:
  ~TDesignerHook() = default;
};

}  // namespace vux
