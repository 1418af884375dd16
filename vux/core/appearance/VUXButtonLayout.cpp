/*
 * Publishes the arrow settings of a button and copies them along with the rest of its layout.
 */
#include <vux/core/appearance/VUXButtonLayout.h>
#include <vux/core/base/VUXPropertyTypes.h>

namespace vux {

void TVUXButtonLayout::Describe(TClassBuilder<Self>& type) {
  // Matches the alignment that the constructor passes to the base class.
  type.Publish("Alignment").Default(TVUXAlignment::agCenter);
  type.Publish("Arrow", &Self::Arrow, &Self::SetArrow).Default(false);
  type.Publish("ArrowColor", &Self::ArrowColor, &Self::SetArrowColor).Default(clBlack);
  type.Publish("ArrowIndent", &Self::ArrowIndent, &Self::SetArrowIndent).Default(3);
  type.Publish("ArrowPosition", &Self::ArrowPosition, &Self::SetArrowPosition).Default(TVUXArrowPosition::apRightText);
  type.Publish("ArrowSize", &Self::ArrowSize, &Self::SetArrowSize).As(kDDArrowSizeType).Default(3);
}

void TVUXButtonLayout::Assign(const TPersistent& source) {
  // Stored silently before the base class runs, so a handler called from there sees the new arrow.
  if (const auto* layout = dynamic_cast<const TVUXButtonLayout*>(&source)) arrow_ = layout->arrow_;
  Base::Assign(source);
}

}  // namespace vux
