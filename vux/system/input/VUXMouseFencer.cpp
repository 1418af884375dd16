#include <vux/system/input/VUXMouseFencer.h>

#include <vux/platform/windowing/Mouse.h>

namespace vux {

bool TVUXMouseFencer::ExecuteEnh(const TRect& rect) {
  const std::optional<TRect> fence = rect.left == -1 || rect.IsEmpty() ? GetTargetRect() : rect;
  if (!fence) return false;
  if (!fence->Contains(CursorPos())) SetCursorPos(fence->left, fence->top);
  ClipCursor(&*fence);
  return true;
}

void TVUXMouseFencer::WndProc(TMessage& message) {
  if (message.Msg == WM_CANCELMODE && !IsWindowDestroyed()) Stop();
  Base::WndProc(message);
}

}  // namespace vux
