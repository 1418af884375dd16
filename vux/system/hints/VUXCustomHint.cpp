/*
 * Holds the settings shared by the hint components and swaps the application's hint window class
 * when one is enabled or disabled. Loading ends in the same SetEnabled call, through which derived
 * classes also register themselves.
 */
#include <vux/system/hints/VUXCustomHint.h>

#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/HintWindow.h>
#include <vux/platform/windowing/Screen.h>

#include <algorithm>

namespace vux {

void TVUXCustomHint::Describe(TClassBuilder<Self>& type) {
  type.Declare("Color", &Self::Color, &Self::SetColor).Default(clInfoBk);
  type.Declare("Enabled", &Self::Enabled, &Self::SetEnabled).Default(true);
  type.Declare("Font", &Self::Font);
  type.Declare("Font3D", &Self::Font3D);
  type.Declare("MaxWidth", &Self::MaxWidth, &Self::SetMaxWidth).Default(-4);
}

TVUXCustomHint::TVUXCustomHint(TClass window_class) : window_class_(window_class) { font_.SetColor(clInfoText); }

void TVUXCustomHint::Loaded() {
  Base::Loaded();
  // A value equal to the declared default is not streamed, so the setter may not have run during
  // loading. The call is virtual and reaches the overrides.
  if (enabled_) SetEnabled(true);
}

void TVUXCustomHint::SetEnabled(bool value) {
  enabled_ = value;
  if (IsDesigning()) return;
  // Comes before the switching below, so that the next hint window is created from the new class.
  SetHintWindowClass(value ? window_class_ : TClass::Of<THintWindow>());
  // Switching hints off frees the window of the old class.
  const bool shows_hints = Application().ShowHint();
  Application().SetShowHint(false);
  Application().SetShowHint(shows_hints);
}

int TVUXCustomHint::WrapWidth() const {
  // On a screen 1920 wide, -4 gives -(1920 / -4) = 480. Zero takes the other branch, which avoids
  // a division by zero, and ends up as 1.
  return std::max(max_width_ < 0 ? -(Screen().Width() / max_width_) : max_width_, 1);
}

}  // namespace vux
