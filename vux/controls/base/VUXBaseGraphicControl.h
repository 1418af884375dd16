#pragma once

#include <vux/controls/base/VUXBaseControl.h>

namespace vux {

/// A graphic control that can be transparent, as it is at first. It declares "Transparent", with the default true.
class TVUXBaseGraphicControl : public TVUXBaseControl {
  VUX_CLASS(TVUXBaseGraphicControl, TVUXBaseControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXBaseGraphicControl();

  bool Transparent() const { return transparent_; }
  /// Announces CM_TRANSPARENTCHANGED.
  virtual void SetTransparent(bool value);

  bool CheckOptimized() const override;

  /// Calls InvalidateControl.
  void GetChange(TObject* sender) override;

  /// An opaque control that can be seen paints at once, and a transparent one has its parent repaint the area. Does
  /// nothing while updating.
  void InvalidateControl();

 protected:
  void Dispatch(TMessage& message) override;

  /// Only the designer's outline.
  void Paint() override;

  /// Turns the control opaque without a message.
  void DisableTransMode();

 private:
  bool transparent_ = true;
};

}  // namespace vux
