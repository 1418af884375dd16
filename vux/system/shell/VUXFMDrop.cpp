#include <vux/system/shell/VUXFMDrop.h>

#include <vux/system/shell/VUXDroppedFiles.h>

namespace vux {

void TVUXFMDrop::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("CharCase", &Self::CharCase, &Self::SetCharCase).Default(TVUXCharCase::ccNormal);
  type.Publish({"Control", "Enabled"});
  type.Publish("OnFMDragDrop", &Self::OnFMDragDrop);
}

void TVUXFMDrop::Init() {
  Base::Init();
  if (Enabled() && !IsDesigning()) VUXAcceptFiles(Control(), true);
}

void TVUXFMDrop::RestoreState() {
  if (!IsDesigning() && !IsDestroying()) VUXAcceptFiles(Control(), false);
  Base::RestoreState();
}

void TVUXFMDrop::WndProc(TMessage& message) {
  if (message.Msg != WM_DROPFILES) return Base::WndProc(message);
  VUXReportDroppedFiles(message, char_case_, OnFMDragDrop, this);
  TWindowSubclass::CallNext(message);  // the handler may have freed this component
}

}  // namespace vux
