#pragma once

#include <vux/platform/windowing/CustomControl.h>

#include <vector>

namespace vux::designer {

/// The side of an icon window.
inline constexpr int kIconWindowSize = 28;

/// True for the components that are shown as icons: those that are no controls and have no parent.
bool HasIcon(const TComponent& component);

/// In the form's client area, as `DesignInfo` has it.
TRect IconBounds(const TComponent& component);
void SetIconPosition(TComponent& component, TPoint position);

/// A window that the designer lays over the form without making it one of the form's controls. The mouse passes
/// through it.
class TOverlay : public TCustomControl {
 public:
  /// Shows the window in `host`, in front of all that is there.
  void ShowOnTop(HWND host, const TRect& bounds);

 protected:
  void Dispatch(TMessage& message) override;
};

/// The icon windows of a form's non-visual components. Components rely on their class, "TContainer", their size, and
/// their order: the newest is the first.
class TIconWindows {
 public:
  TIconWindows();
  ~TIconWindows();

  /// Makes, moves and stacks the windows as the components of `form` ask.
  void Update(TWinControl& form);
  void Forget(const TComponent& component);

 private:
  class TContainer;

  TContainer& Provide(TComponent& component);

  std::vector<TOwned<TContainer>> windows_;
};

}  // namespace vux::designer
