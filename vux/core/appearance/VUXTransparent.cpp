#include <vux/core/appearance/VUXTransparent.h>

namespace vux {

using enum TVUXTransparentMode;

void TVUXTransparent::Describe(TClassBuilder<Self>& type) {
  type.Publish("Color", &Self::Color, &Self::SetColor).Default(clBtnFace);
  type.Publish("Mode", &Self::Mode, &Self::SetMode).Default(tpNone);
}

void TVUXTransparent::Assign(const TPersistent& source) {
  const auto* transparent = dynamic_cast<const TVUXTransparent*>(&source);
  if (transparent == nullptr) return Base::Assign(source);
  color_ = transparent->color_;
  mode_ = transparent->mode_;
  Change();
}

bool TVUXTransparent::GetTransparent() const { return IsOneOf(mode_, tpRestoreBack, tpRBTranspColor); }

}  // namespace vux
