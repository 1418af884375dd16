/*
 * Shows components that have no window of their own as small icon windows over the form. `Update`
 * is the main path: it drops windows whose component has gone or no longer needs an icon, then
 * finds or makes one for each that does and brings it to the top. Positions live in the
 * component's `DesignInfo`, and the windows only follow them. They hold their components by weak
 * references, so a component may die first.
 */
#include <designer/IconWindows.h>

#include <designer/ComponentIcon.h>
#include <designer/Theme.h>

#include <algorithm>

namespace vux::designer {

bool HasIcon(const TComponent& component) {
  return dynamic_cast<const TControl*>(&component) == nullptr && !component.HasParent();
}

TRect IconBounds(const TComponent& component) {
  // The words are read without a sign: a stored -8 comes out as 65528.
  return Bounds(LOWORD(component.DesignInfo()), HIWORD(component.DesignInfo()), kIconWindowSize, kIconWindowSize);
}

void SetIconPosition(TComponent& component, TPoint position) {
  const auto half = [](int coordinate) { return std::clamp<int>(coordinate, 0, INT16_MAX); };
  // The low word is x, the high word y: (16, 40) is stored as 40 * 65536 + 16 = 2621456. Clamping
  // keeps either from spilling into the other.
  component.SetDesignInfo(half(position.y) << 16 | half(position.x));
}

void TOverlay::ShowOnTop(HWND host, const TRect& bounds) {
  SetBoundsRect(bounds);
  SetParentWindow(host);
  UpdateControlState();
  // Also restacks a window that is already shown, without taking the focus from where it is.
  SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void TOverlay::Dispatch(TMessage& message) {
  if (message.Msg != WM_NCHITTEST) return TCustomControl::Dispatch(message);
  // Windows then looks for the window beneath in the same thread, so that the form gets the mouse.
  message.Result = HTTRANSPARENT;
}

class TIconWindows::TContainer : public TOverlay {
 public:
  explicit TContainer(TComponent& component) : component_(&component) {}

  const TComponent* Component() const { return component_; }

 protected:
  void CreateParams(TCreateParams& params) override {
    TOverlay::CreateParams(params);
    params.WinClassName = "TContainer";
  }

  void Paint() override {
    Canvas().FillRect(ClientRect(), kQuietTextColor);
    // The inner fill leaves a frame one pixel wide of the first colour.
    Canvas().FillRect(ClientRect().Inflated(-1, -1), kPanelColor);
    if (component_) DrawComponentIcon(Canvas(), ClientRect(), component_->ClassType());
  }

 private:
  TWeakRef<TComponent> component_;
};

TIconWindows::TIconWindows() = default;

// Defined here, as is the constructor, because `windows_` needs the complete `TContainer` to
// destroy its elements.
TIconWindows::~TIconWindows() = default;

void TIconWindows::Update(TWinControl& form) {
  std::erase_if(windows_, [](const auto& window) { return !window->Component() || !HasIcon(*window->Component()); });
  for (TComponent* component : form.Components()) {
    if (!HasIcon(*component)) continue;
    // Windows keeps coordinates in 16 bits with a sign; an icon that is put further out must stay out of sight.
    const TRect bounds = IconBounds(*component).KeptInside({0, 0, INT16_MAX, INT16_MAX});
    // Each window goes in front of the one before, so the last component of the list ends up
    // first.
    Provide(*component).ShowOnTop(form.Handle(), bounds);
  }
}

// Does nothing for a component without a window.
void TIconWindows::Forget(const TComponent& component) {
  std::erase_if(windows_, [&](const auto& window) { return window->Component() == &component; });
}

TIconWindows::TContainer& TIconWindows::Provide(TComponent& component) {
  const auto found = std::ranges::find(windows_, &component, [](const auto& window) { return window->Component(); });
  // The reference is to the window, not to its place in the vector, and so outlasts the vector's
  // growth.
  return found != windows_.end() ? **found : *windows_.emplace_back(CreateOwned<TContainer>(nullptr, component));
}

}  // namespace vux::designer
