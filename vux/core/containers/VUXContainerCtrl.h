#pragma once

#include <vux/core/containers/VUXContainer.h>

namespace vux {

/// Fills the global container from a form. The form stores the four lists with this component, and at run time they
/// are read straight into the global container.
class TVUXContainerCtrl : public TVUXCustomComponent {
  VUX_CLASS(TVUXContainerCtrl, TVUXCustomComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// The global container; at design time a private one, whose changes are copied there.
  TVUXContainer& Container() const { return private_container_ != nullptr ? *private_container_ : VUXContainer(); }

  void DefineProperties(TFiler& filer) override;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;

 private:
  TVUXContainer* private_container_ = nullptr;
};

}  // namespace vux
