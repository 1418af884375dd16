#include <vux/controls/ControlsClasses.h>
#include <vux/core/CoreClasses.h>
#include <vux/design/services/VUXEditorDialog.h>
#include <vux/editlist/EditListClasses.h>
#include <vux/platform/PlatformClasses.h>
#include <vux/platform/runtime/ClassRegistry.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/system/SystemClasses.h>
#include <vux/system/decorators/VUXForm.h>
#include <vux/system/decorators/VUXFormStyler.h>

namespace vux {

void TVUXEditorDialog::AfterConstruction() {
  Base::AfterConstruction();
  RegisterPlatformClasses();
  RegisterCoreClasses();
  RegisterControlsClasses();
  RegisterSystemClasses();
  RegisterEditListClasses();
  // No class list holds these: they decorate their owner form, and only from a form.
  RegisterClasses<TVUXFormStyler, TVUXForm>();
  SetBorderStyle(TFormBorderStyle::bsDialog);
  SetPosition(TPosition::poScreenCenter);
  SetShowHint(true);
  ReadComponentText(layout_, *this);
}

void TVUXEditorDialog::RespectSystemGradient() {
  for (TVUXFormStyler* styler : ComponentsOf<TVUXFormStyler>()) {
    styler->SetOptions(styler->Options() + TVUXFormStyleOption::fsCheckSystemGradient);
  }
}

}  // namespace vux
