#include <vux/platform/stock/Memo.h>

namespace vux {

void TMemo::Describe(TClassBuilder<Self>& type) {
  type.Publish("AutoSelect").Default(false);
  type.Publish("AutoSize").Default(false);
  type.Publish("WantReturns", &Self::WantReturns, &Self::SetWantReturns).Default(true);
  type.Publish("WantTabs", &Self::WantTabs, &Self::SetWantTabs).Default(false);
}

TMemo::TMemo() {
  SetAutoSelect(false);
  SetAutoSize(false);
  SetStyleFlag(csFixedHeight, false);
  SetSize(185, 89);
}

void TMemo::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  params.Style = (params.Style & ~ES_AUTOHSCROLL) | ES_MULTILINE | ES_AUTOVSCROLL;
}

void TMemo::Dispatch(TMessage& message) {
  if (message.Msg != WM_GETDLGCODE) return Base::Dispatch(message);
  message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL | (want_tabs_ ? DLGC_WANTTAB : 0) |
                   (want_returns_ ? DLGC_WANTALLKEYS : 0);
}

}  // namespace vux
