/*
 * Keeps the global HintControl in step with the component's life and its Enabled setting, so that
 * the hint window can find the settings to draw with.
 */
#include <vux/system/hints/VUXHint.h>

#include <vux/core/application/VUXOneInstance.h>
#include <vux/core/base/VUXPartDefaults.h>
#include <vux/system/hints/VUXHintWindow.h>

namespace vux {

void TVUXHint::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("Bevel", &Self::Bevel);
  type.Publish({"Color", "Enabled", "Font", "Font3D", "MaxWidth"});
}

TVUXHint::TVUXHint() : TVUXCustomHint(TClass::Of<TVUXHintWindow>()) { bevel_.SetStyleOuter(TVUXBevelStyle::bvLowered); }

TVUXHint::~TVUXHint() {
  // Another component may have taken over since, and its registration must survive. Without the
  // reset, the hint window would read a destroyed object.
  if (HintControl == this) HintControl = nullptr;
}

void TVUXHint::AfterConstruction() {
  Base::AfterConstruction();
  VUXRequireOnePerForm(*this, StaticClass(), true);
}

void TVUXHint::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  // The bevel starts lowered, so that a bevel without an outer line would otherwise come back lowered.
  VUXKeepPartDefault(filer, "Bevel.StyleOuter", bevel_.StyleOuter(), TVUXBevelStyle::bvNone);
}

void TVUXHint::SetEnabled(bool value) {
  Base::SetEnabled(value);
  // Enabling takes over from whichever component was registered; disabling clears the pointer only
  // if it is this one's.
  if (!IsDesigning() && (value || HintControl == this)) HintControl = value ? this : nullptr;
}

}  // namespace vux
