/*
 * Registers the component whose settings the application's balloons use, and shows single balloons
 * for a given time. ShowHint goes through the same window class, which reads ShapeHintControl and
 * not the component it was called on.
 */
#include <vux/system/hints/VUXShapeHint.h>

#include <vux/core/application/VUXOneInstance.h>
#include <vux/core/routines/VUXWaiting.h>
#include <vux/system/hints/VUXShapeHintWindow.h>

namespace vux {

void TVUXShapeHint::Describe(TClassBuilder<Self>& type) { type.Publish("Enabled"); }

TVUXShapeHint::~TVUXShapeHint() {
  if (ShapeHintControl == this) ShapeHintControl = nullptr;
}

void TVUXShapeHint::AfterConstruction() {
  Base::AfterConstruction();
  VUXRequireOnePerForm(*this, StaticClass(), true);
}

void TVUXShapeHint::SetEnabled(bool value) {
  Base::SetEnabled(value);
  if (!IsDesigning() && (value || ShapeHintControl == this)) ShapeHintControl = value ? this : nullptr;
}

void TVUXShapeHint::ShowHint(std::string_view msg, int x, int y, WORD time) {
  const auto window = CreateOwned<TVUXShapeHintWindow>(this);
  window->ActivateHint(TVUXShapeHintWindow::RectFor({x, y}), msg);
  VUXWait(time);
  // Messages handled during the wait may have freed the window, or this component with it, so
  // nothing but the local handle is used here.
  if (window) window->HideHint();
}

void TVUXShapeHint::ShowControlHint(std::string_view msg, const TControl* control, WORD time) {
  // Without a point it returns at once, without waiting.
  if (const auto point = HintPointOf(control)) ShowHint(msg.empty() ? control->Hint() : msg, point->x, point->y, time);
}

}  // namespace vux
