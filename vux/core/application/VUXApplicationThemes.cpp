#include <vux/core/application/VUXApplication.h>
#include <vux/core/base/VUXMessages.h>
#include <vux/core/themes/VUXXPStyles.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/Screen.h>

namespace vux {

namespace {

void AllowVisualStyles(bool allow) {
  if (uxtheme::SetThemeAppProperties == nullptr) return;
  uxtheme::SetThemeAppProperties(allow ? STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS : 0);
}

void NotifyWindowsBelow(TWinControl& parent) {
  for (TControl* control : parent.Controls()) {
    const TWeakRef<TWinControl> child(dynamic_cast<TWinControl*>(control));
    if (child && child->HandleAllocated()) child->Perform(WM_THEMECHANGED, 0, 0);
    if (child) NotifyWindowsBelow(*child);
  }
}

}  // namespace

bool TVUXApplication::GetXPThemesSupported() const {
  return XPThemesAvailable && uxtheme::IsThemeActive != nullptr && uxtheme::IsThemeActive();
}

void TVUXApplication::SetXPThemeSupport(bool value) {
  if (value == use_xp_themes_ || (value && !GetXPThemesSupported())) return;
  use_xp_themes_ = value;
  if (IsDesigning() || !XPThemesAvailable) return;
  Application().SendAppMessage(WM_THEMECHANGED, 0, 0);
  if (value || !xp_vux_only_) AllowVisualStyles(value);
  DoThemeChange();
}

void TVUXApplication::SetXPVUXOnly(bool value) {
  if (!StoreIfChanged(xp_vux_only_, value) || !value || use_xp_themes_ || !XPThemesAvailable) return;
  AllowVisualStyles(true);
  DoThemeChange();
}

void TVUXApplication::DoThemeChange() {
  for (const auto& form : Screen().Forms()) {
    if (!form || !form->Visible()) continue;
    form->NotifyControls(CM_VUXTHEMECHANGED);
    if (form) NotifyWindowsBelow(*form);
    if (form && !xp_vux_only_) form->Perform(WM_THEMECHANGED, 0, 0);
  }
}

}  // namespace vux
