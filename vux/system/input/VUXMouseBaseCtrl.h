#pragma once

#include <vux/core/application/VUXWndProcComponent.h>

#include <optional>

namespace vux {

/// What the mouse is brought to: the form's default button, a chosen control, or the form's client area.
VUX_ENUM(TVUXMousePosStyle, mpDefaultButton, mpControl, mpClientArea);

/// The base of the components that move the mouse cursor to a target on their owner form.
class TVUXMouseBaseCtrl : public TVUXWndProcComponent {
  VUX_CLASS(TVUXMouseBaseCtrl, TVUXWndProcComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Whether `Execute` runs when the form is first activated. For that, one made in code needs `Init`.
  bool AutoActive() const { return auto_active_; }
  void SetAutoActive(bool value) { auto_active_ = value; }

  TControl* Control() const { return control_; }
  void SetControl(TControl* value);
  TVUXMousePosStyle Style() const { return style_; }
  void SetStyle(TVUXMousePosStyle value) { style_ = value; }

  /// On the screen; none when there is no such target.
  std::optional<TRect> GetTargetRect() const;

  /// False when there is no target.
  virtual bool Execute() = 0;

 protected:
  void WndProc(TMessage& message) override;

 private:
  TControl* DefaultButton() const;

  TWeakRef<TControl> control_;
  TVUXMousePosStyle style_ = TVUXMousePosStyle::mpDefaultButton;
  bool auto_active_ = false;
  bool done_ = false;
};

}  // namespace vux
