#pragma once

#include <vux/core/application/VUXWndProcComponent.h>

namespace vux {

/// Applies the application's visual-style setting anew when the system's style changes under its owner form.
class TVUXXPThemeManager : public TVUXWndProcComponent {
  VUX_CLASS(TVUXXPThemeManager, TVUXWndProcComponent);

 protected:
  void WndProc(TMessage& message) override;

 private:
  void ReapplyVisualStyles();

  bool is_reapplying_ = false;
};

/// These make and free the library's own instance. Having no owner, it hooks nothing.
void InitializeXPThemeManager();
void FinalizeXPThemeManager();

}  // namespace vux
