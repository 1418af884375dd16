#pragma once

#include <vux/platform/runtime/Component.h>
#include <vux/platform/runtime/Types.h>

namespace vux {

/// A form without a window, for non-visual components. It is read from its resource as a form is.
class TDataModule : public TComponent {
  VUX_CLASS(TDataModule, TComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Where the designer shows the module.
  TRect DesignBounds() const { return {design_origin_, design_size_}; }

  void DefineProperties(TFiler& filer) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;

 private:
  TPoint design_origin_;
  TSize design_size_;
  bool has_been_created_ = false;  // OnCreate has been raised, so OnDestroy is due
};

}  // namespace vux
