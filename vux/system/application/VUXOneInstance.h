#pragma once

#include <vux/core/base/VUXCustomComponent.h>

namespace vux {

/// What a second instance does before it ends: activate the first one, do that after a message, or call OnCustom.
VUX_ENUM(TVUXOneInstanceMode, oiActivateOnly, oiDefaultMessage, oiCustom);

/// Ends the program as its form is loaded, if another instance is running already. A program can have one such
/// component: making a second raises VUXEOneInstError.
class TVUXOneInstance : public TVUXCustomComponent {
  VUX_CLASS(TVUXOneInstance, TVUXCustomComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXOneInstance();
  ~TVUXOneInstance() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }
  TVUXOneInstanceMode Mode() const { return mode_; }
  void SetMode(TVUXOneInstanceMode value) { mode_ = value; }

  /// Without a handler, oiCustom works like oiActivateOnly.
  TNotifyEvent OnCustom;

  void Loaded() override;

 protected:
  void AfterConstruction() override;

 private:
  void GiveWay();

  bool enabled_ = true;
  TVUXOneInstanceMode mode_ = TVUXOneInstanceMode::oiActivateOnly;
};

}  // namespace vux
