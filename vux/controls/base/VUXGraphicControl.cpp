#include <vux/controls/base/VUXGraphicControl.h>

namespace vux {

void TVUXGraphicControl::Describe(TClassBuilder<Self>& type) { DeclareBevel(type); }

void TVUXGraphicControl::Paint() {
  if (IsLoading()) return;
  if (GetEmpty() && BevelExt() == 0) return Base::Paint();
  Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
}

}  // namespace vux
