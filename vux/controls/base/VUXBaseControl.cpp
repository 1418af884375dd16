#include <vux/controls/base/VUXBaseControl.h>

#include <vux/controls/base/VUXControlRoutines.h>
#include <vux/platform/windowing/Form.h>

namespace vux {

void TVUXBaseControl::Describe(TClassBuilder<Self>& type) { DeclarePictured(type); }

TPoint TVUXBaseControl::BackMapPoint(int x, int y) const {
  if (Parent() == nullptr || dynamic_cast<const TCustomForm*>(Parent()) != nullptr) return {x, y};
  return {Parent()->Left() + x, Parent()->Top() + y};
}

void TVUXBaseControl::PaintBackground(TCanvas& canvas, const TRect& area) {
  if (!CheckOptimized() || !VUXDrawParentBack(*this, canvas, area)) VUXFillWithBrush(canvas, area, Color());
}

void TVUXBaseControl::Dispatch(TMessage& message) {
  if (message.Msg == CM_VUXBACKCHANGED) return CMVUXBackChanged();
  Base::Dispatch(message);
}

void TVUXBaseControl::CMVUXBackChanged() {
  DestroyBackFXBuffer();
  if (Visible() && !IsLoading() && CheckOptimized()) GetChange(nullptr);
}

}  // namespace vux
