#pragma once

#include <designer/IconWindows.h>

#include <optional>
#include <vector>

namespace vux::designer {

/// One of the eight handles round a control, by the edges that it moves: -1 the left or top, 1 the right or bottom.
struct TSizingHandle {
  int dx = 0;
  int dy = 0;
};

/// The frames round what is selected, and the sizing handles. The window has the shape of these marks, so that the
/// form shows and paints everywhere else.
class TSelectionMarks : public TOverlay {
 public:
  /// All in the client area of `form`. `sizeable` is the frame that gets handles.
  void Mark(TWinControl& form, std::vector<TRect> frames, std::optional<TRect> sizeable);

  std::optional<TSizingHandle> HandleAt(TPoint point) const;

 protected:
  void Paint() override;

 private:
  std::vector<TRect> frames_;
  std::optional<TRect> sizeable_;
  HWND shaped_window_ = nullptr;
};

}  // namespace vux::designer
