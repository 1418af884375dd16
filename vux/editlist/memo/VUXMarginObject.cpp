/*
 * Publishes the margin's fill, width and side, and copies them from another margin.
 */
#include <vux/editlist/memo/VUXMarginObject.h>

namespace vux {

void TVUXMarginObject::Describe(TClassBuilder<Self>& type) {
  type.Publish("FillObject", &Self::FillObject);
  type.Publish("Width", &Self::Width, &Self::SetWidth).Default(0);
  type.Publish("Alignment", &Self::Alignment, &Self::SetAlignment).Default(TVUXMarginAlignment::maLeft);
}

void TVUXMarginObject::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TVUXMarginObject*>(&source);
  if (other == nullptr) return Base::Assign(source);
  // Stored directly, since SetWidth and SetAlignment would each send a notice; EndUpdate closes
  // the whole copy instead.
  width_ = other->width_;
  alignment_ = other->alignment_;
  BeginUpdate();
  fill_object_.Assign(other->fill_object_);
  EndUpdate(true);
}

}  // namespace vux
