#pragma once

#include <vux/platform/windowing/ControlTypes.h>

namespace vux {

/// The one drag that may be under way. Programs use TControl::BeginDrag and the drag events.
class TDragSession {
 public:
  /// The control that is being dragged, or null.
  static TControl* Source() { return Current().source_; }

  /// Takes the mouse. Targets hear of the drag once the mouse has moved `threshold` pixels.
  static void Begin(TControl& source, int threshold);
  static void End(bool drop);

  /// Is offered the messages of all windowed controls; true for those that belong to the drag.
  static bool Intercept(const TMessage& message);

 private:
  static TDragSession& Current();

  void MoveTo(TPoint screen_pos);
  bool TellTarget(TDragState state);

  TWeakRef<TControl> source_;
  TWeakRef<TObject> drag_object_;
  TWeakRef<TControl> target_;
  HWND capture_window_ = nullptr;
  TPoint start_;
  TPoint position_;
  int threshold_ = 0;
};

}  // namespace vux
