#include <vux/platform/windowing/DragSession.h>
#include <vux/platform/windowing/Mouse.h>
#include <vux/platform/windowing/WinControl.h>

#include <cstdlib>

namespace vux {

using enum TDragState;

TDragSession& TDragSession::Current() {
  static TDragSession session;
  return session;
}

void TDragSession::Begin(TControl& source, int threshold) {
  if (source.Host() == nullptr) throw EInvalidOperation("A control without a parent cannot be dragged");
  const TLifeGuard alive(&source);
  TObject* drag_object = nullptr;
  source.DoStartDrag(drag_object);
  if (!alive || source.Host() == nullptr) return;

  const HWND window = source.Host()->Handle();
  SetCapture(window);
  TDragSession& session = Current();
  session = {};
  session.source_ = &source;
  session.drag_object_ = drag_object != nullptr ? drag_object : &source;
  session.capture_window_ = window;
  session.start_ = CursorPos();
  session.threshold_ = threshold;
  session.MoveTo(session.start_);
}

void TDragSession::End(bool drop) {
  // The drag is over before any handler runs, so that one may raise, or start the next.
  TDragSession ended = std::exchange(Current(), {});
  if (GetCapture() == ended.capture_window_) ReleaseCapture();

  const bool accepted = ended.TellTarget(dsDragLeave) && drop && ended.target_;
  const TPoint pos = accepted ? ended.target_->ScreenToClient(ended.position_) : TPoint();
  if (accepted) ended.target_->DragDrop(ended.drag_object_, pos.x, pos.y);
  if (ended.source_) ended.source_->DoEndDrag(accepted ? ended.target_.Get() : nullptr, pos.x, pos.y);
}

bool TDragSession::Intercept(const TMessage& message) {
  if (Source() == nullptr) return false;
  switch (message.Msg) {
    case WM_MOUSEMOVE:
      Current().MoveTo(CursorPos());
      return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      End(true);
      return true;
    case CN_KEYDOWN:
    case WM_KEYDOWN:
      if (message.CharCode() == VK_ESCAPE) End(false);
      return true;
    case WM_CAPTURECHANGED:
      if (message.LParamAs<HWND>() != Current().capture_window_) End(false);
      return true;
    default:
      return message.IsMouse() || message.IsKey();
  }
}

void TDragSession::MoveTo(TPoint screen_pos) {
  const TPoint moved = screen_pos - start_;
  if (std::abs(moved.x) < threshold_ && std::abs(moved.y) < threshold_) return;
  threshold_ = 0;
  position_ = screen_pos;

  // A handler that ends the drag clears the source.
  const TWeakRef<TControl> target = FindDragTarget(screen_pos, false);
  if (target != target_.Get()) {
    TellTarget(dsDragLeave);
    if (!source_) return;
    target_ = target;
    TellTarget(dsDragEnter);
  }
  const bool accepted = TellTarget(dsDragMove);
  if (source_) SetCursor(CursorHandle(accepted ? source_->DragCursor() : crNoDrop));
}

/// True when there is a target and it would take the drop.
bool TDragSession::TellTarget(TDragState state) {
  if (!target_ || !drag_object_) return false;
  const TPoint pos = target_->ScreenToClient(position_);
  bool accept = false;
  target_->DragOver(drag_object_, pos.x, pos.y, state, accept);
  return accept;
}

}  // namespace vux
