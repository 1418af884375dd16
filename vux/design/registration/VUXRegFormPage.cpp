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
void RegisterFormPage() {
  RegisterPage<TVUXForm, TVUXBack, TVUXFormFill, TVUXFormShadow, TVUXFormStyler>(CTRL_FORM);
  RegisterComponentEditors<TEditorOf<TVUXForm, TVUXFormComponentEditor>,
                           TEditorOf<TVUXFormStyler, TVUXFormStylerComponentEditor>,
                           TEditorOf<TVUXCustomFormFill, TVUXFormFillComponentEditor>,
                           TEditorOf<TVUXFormShadow, TVUXShadowComponentEditor>>();
}

}  // namespace vux::registration
