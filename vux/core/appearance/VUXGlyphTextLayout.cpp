/*
 * Publishes and copies the placement of a glyph and its text.
 */
#include <vux/core/appearance/VUXGlyphTextLayout.h>

namespace vux {

void TVUXGlyphTextLayout::Describe(TClassBuilder<Self>& type) {
  type.Publish("Alignment", &Self::Alignment, &Self::SetAlignment);
  type.Publish("AlignText2Glyph", &Self::AlignText2Glyph, &Self::SetAlignText2Glyph).Default(TVUXTextArrange::taRight);
  type.Publish("OffsetX", &Self::OffsetX, &Self::SetOffsetX).Default(0);
  type.Publish("OffsetY", &Self::OffsetY, &Self::SetOffsetY).Default(0);
  type.Publish("Spacing", &Self::Spacing, &Self::SetSpacing).Default(2);
}

void TVUXGlyphTextLayout::Assign(const TPersistent& source) {
  const auto* layout = dynamic_cast<const TVUXGlyphTextLayout*>(&source);
  if (layout == nullptr) return Base::Assign(source);
  // All five settings travel in one struct, so a copy announces itself with a single Change, even
  // when the values were already equal.
  placement_ = layout->placement_;
  Change();
}

}  // namespace vux
