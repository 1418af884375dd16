/*
 * Watches window messages for the creation of a window, when it calls the application's
 * InitXPSupport, and for a change of style, when it switches the theme setting off and on again.
 * Both messages still go on to the base class.
 */
#include <vux/core/themes/VUXXPThemeManager.h>

#include <vux/core/application/VUXApplication.h>

namespace vux {

namespace {

TVUXXPThemeManager* the_manager = nullptr;

}  // namespace

void TVUXXPThemeManager::WndProc(TMessage& message) {
  if (message.Msg == WM_CREATE) VUXApplication().InitXPSupport();
  if (message.Msg == WM_THEMECHANGED) ReapplyVisualStyles();
  Base::WndProc(message);
}

void TVUXXPThemeManager::ReapplyVisualStyles() {
  // Switching the setting announces a change of style, which may come back here.
  if (is_reapplying_ || !VUXApplication().GetUseXPThemes()) return;
  const TScopedValue reapplying(is_reapplying_, true);
  VUXApplication().SetXPThemeSupport(false);
  VUXApplication().SetXPThemeSupport(true);
}

void InitializeXPThemeManager() { the_manager = Create<TVUXXPThemeManager>(nullptr); }

void FinalizeXPThemeManager() {
  // The pointer is cleared before the object is freed, so a second call does nothing.
  if (the_manager != nullptr) std::exchange(the_manager, nullptr)->Free();
}

}  // namespace vux
