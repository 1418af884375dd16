#include <vux/design/registration/VUXRegistration.h>

#include <vux/design/components/VUXFormComponentEditor.h>
#include <vux/design/components/VUXSystemEditors.h>
#include <vux/design/registration/VUXPages.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/runtime/ClassRegistry.h>
#include <vux/system/decorators/VUXBack.h>
#include <vux/system/decorators/VUXCustomFormFill.h>
#include <vux/system/decorators/VUXForm.h>
#include <vux/system/decorators/VUXFormFill.h>
#include <vux/system/decorators/VUXFormShadow.h>
#include <vux/system/decorators/VUXFormStyler.h>

namespace vux::registration {
namespace {

#include <vux/design/registration/icons/Back.xpm>
#include <vux/design/registration/icons/Form.xpm>
#include <vux/design/registration/icons/FormFill.xpm>
#include <vux/design/registration/icons/FormShadow.xpm>
#include <vux/design/registration/icons/FormStyler.xpm>

}  // namespace

void RegisterFormPage() {
  RegisterComponents(CTRL_FORM, {{TClass::Of<TVUXForm>(), kFormIcon},
                                 {TClass::Of<TVUXBack>(), kBackIcon},
                                 {TClass::Of<TVUXFormFill>(), kFormFillIcon},
                                 {TClass::Of<TVUXFormShadow>(), kFormShadowIcon},
                                 {TClass::Of<TVUXFormStyler>(), kFormStylerIcon}});
  RegisterComponentEditor<TVUXForm, TVUXFormComponentEditor>();
  RegisterComponentEditor<TVUXFormStyler, TVUXFormStylerComponentEditor>();
  RegisterComponentEditor<TVUXCustomFormFill, TVUXFormFillComponentEditor>();
  RegisterComponentEditor<TVUXFormShadow, TVUXShadowComponentEditor>();
}

}  // namespace vux::registration
