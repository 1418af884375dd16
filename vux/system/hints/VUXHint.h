#pragma once

#include <vux/core/appearance/VUXBevel.h>
#include <vux/system/hints/VUXCustomHint.h>

namespace vux {

/// Shows the application's hints in a rectangle with a bevel and text effects. A form or data module can have one: a
/// second, at design time, raises VUXEOneInstError.
class TVUXHint : public TVUXCustomHint {
  VUX_CLASS(TVUXHint, TVUXCustomHint);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXHint();
  ~TVUXHint() override;

  TVUXBevel& Bevel() { return bevel_; }
  const TVUXBevel& Bevel() const { return bevel_; }
  void SetBevel(const TVUXBevel& value) { bevel_.Assign(value); }

  void SetEnabled(bool value) override;

 protected:
  void AfterConstruction() override;
  void DefineProperties(TFiler& filer) override;

 private:
  TVUXBevel bevel_;
};

/// The component that was enabled last, whose settings a TVUXHintWindow uses; null when there is none.
inline TVUXHint* HintControl = nullptr;

}  // namespace vux
