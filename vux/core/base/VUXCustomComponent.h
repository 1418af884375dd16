#pragma once

#include <vux/core/base/VUXChangeNotifier.h>
#include <vux/core/base/VUXPropertyTypes.h>
#include <vux/platform/runtime/Component.h>

namespace vux {

/// The base of the library's non-visual components. It reports changes as TVUXChangeNotifier describes, and declares
/// "About", "CtlXP" and "OnChange" for its descendants to publish.
class TVUXCustomComponent : public TVUXChangeNotifier<TComponent> {
  VUX_CLASS(TVUXCustomComponent, TVUXChangeNotifier<TComponent>);
  static void Describe(TClassBuilder<Self>& type);

 public:
  const TVUXAboutVar& About() const { return about_; }
  void SetAbout(std::string_view value) { about_ = value; }

  /// This component's own switch for visual styles.
  bool CtlXP() const { return ctl_xp_; }
  void SetCtlXP(bool value);

  /// Whether to paint with visual styles: the system has them, the application uses them and CtlXP is on.
  bool UseXP() const;

 protected:
  /// CtlXP has changed. For components that paint.
  virtual void DoThemeChange() {}

 private:
  TVUXAboutVar about_;
  bool ctl_xp_ = true;
};

}  // namespace vux
