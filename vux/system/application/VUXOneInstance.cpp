#include <vux/core/application/VUXApplication.h>
#include <vux/core/application/VUXOneInstance.h>
#include <vux/core/base/VUXConst.h>
#include <vux/core/windows/VUXFormRoutines.h>
#include <vux/platform/stock/Dialogs.h>
#include <vux/platform/windowing/Application.h>
#include <vux/system/application/VUXOneInstance.h>

namespace vux {
namespace {

using enum TVUXOneInstanceMode;

int living_components = 0;

}  // namespace

void TVUXOneInstance::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("Enabled", &Self::Enabled, &Self::SetEnabled).Default(true);
  type.Publish("Mode", &Self::Mode, &Self::SetMode).Default(oiActivateOnly);
  type.Publish("OnCustom", &Self::OnCustom);
}

TVUXOneInstance::TVUXOneInstance() { ++living_components; }

TVUXOneInstance::~TVUXOneInstance() { --living_components; }

void TVUXOneInstance::AfterConstruction() {
  Base::AfterConstruction();
  if (living_components > 1) throw VUXEOneInstError(ClassName(), kOnePerProject);
}

void TVUXOneInstance::Loaded() {
  Base::Loaded();
  // In a library there is never a previous instance.
  if (!enabled_ || IsDesigning() || !VUXApplication().PrevInstance()) return;
  GiveWay();
  Application().Terminate();
}

void TVUXOneInstance::GiveWay() {
  if (mode_ == oiCustom && OnCustom) return OnCustom(this);
  if (mode_ == oiDefaultMessage) {
    MessageDlg('"' + Application().Title() + "\" " + IDS_ALREADYSTARTED, TMsgDlgType::mtInformation,
               {TMsgDlgBtn::mbOK});
  }
  VUXActivatePrevInstance();
}

}  // namespace vux
