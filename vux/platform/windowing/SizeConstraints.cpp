/*
 * Keeps a control's smallest and largest sizes in agreement and has the control adjust its size
 * when a limit changes.
 */
#include <vux/platform/windowing/Control.h>
#include <vux/platform/windowing/SizeConstraints.h>

#include <algorithm>

namespace vux {

void TSizeConstraints::Describe(TClassBuilder<Self>& type) {
  type.Publish("MaxHeight", &Self::MaxHeight, &Self::SetMaxHeight).Default(0);
  type.Publish("MaxWidth", &Self::MaxWidth, &Self::SetMaxWidth).Default(0);
  type.Publish("MinHeight", &Self::MinHeight, &Self::SetMinHeight).Default(0);
  type.Publish("MinWidth", &Self::MinWidth, &Self::SetMinWidth).Default(0);
}

// Replaces all four limits at once, so the control adjusts itself once and not per limit.
void TSizeConstraints::SetLimits(const TSizeLimits& limits) {
  if (StoreIfChanged(limits_, limits)) control_.AdjustSize();
}

void TSizeConstraints::Assign(const TPersistent& source) {
  if (const auto* other = dynamic_cast<const TSizeConstraints*>(&source)) return SetLimits(other->limits_);
  Base::Assign(source);
}

TPersistent* TSizeConstraints::GetOwner() const { return &control_; }

// With a minimum of 50 and a maximum of 100, a new minimum of 120 raises the maximum to 120. A
// maximum of 0 means no limit and stays 0.
void TSizeConstraints::SetMinimum(int& minimum, int& maximum, int value) {
  if (!StoreIfChanged(minimum, std::max(value, 0))) return;
  if (maximum > 0) maximum = std::max(maximum, minimum);
  control_.AdjustSize();
}

void TSizeConstraints::SetMaximum(int& minimum, int& maximum, int value) {
  // A negative value becomes 0, which lifts the limit and leaves the minimum alone.
  if (!StoreIfChanged(maximum, std::max(value, 0))) return;
  if (maximum > 0) minimum = std::min(minimum, maximum);
  control_.AdjustSize();
}

}  // namespace vux
