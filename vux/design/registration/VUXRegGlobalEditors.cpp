#include <vux/design/registration/VUXRegistration.h>

#include <vux/controls/base/VUXControl.h>
#include <vux/controls/base/VUXCustomControl.h>
#include <vux/controls/panels/VUXCustomScrollBox.h>
#include <vux/core/base/VUXCustomComponent.h>
#include <vux/core/base/VUXPropertyTypes.h>
#include <vux/design/properties/VUXAppearanceProperties.h>
#include <vux/design/properties/VUXTextProperties.h>
#include <vux/design/services/VUXEditorSettings.h>
#include <vux/editlist/combos/VUXComboBox.h>
#include <vux/editlist/lists/VUXCustomListBox.h>
#include <vux/platform/ide/EditorRegistry.h>

namespace vux::registration {

void RegisterGlobalEditors() {
  using enum TVUXGlobalEditor;
  const TSet<TVUXGlobalEditor> enabled = VUXEnabledGlobalEditors();
  if (enabled.Contains(geBrush)) RegisterPropertyEditor<TVUXBrushProperty>(TypeOf<TBrush>());
  if (enabled.Contains(geString)) RegisterPropertyEditor<TVUXStringProperty>(TypeOf<std::string>());
  if (enabled.Contains(geStrings)) {
    for (const TClassInfo* owner :
         {&TVUXCustomComponent::StaticClass(), &TVUXCustomControl::StaticClass(), &TVUXControl::StaticClass(),
          &TVUXCustomComboBox::StaticClass(), &TVUXCustomListBox::StaticClass(), &TVUXCustomScrollBox::StaticClass()}) {
      RegisterPropertyEditor<TVUXStringListProperty>(TypeOf<TStrings>(), owner);
    }
  }
  if (enabled.Contains(geHint)) {
    RegisterPropertyEditor<TVUXHintProperty>(TypeOf<std::string>(), &TControl::StaticClass(), "Hint");
  }
  if (enabled.Contains(geCaption)) RegisterPropertyEditor<TVUXStdCaptionProperty>(kCaptionType);
  RegisterPropertyEditor<TVUXFontProperty>(TypeOf<TFont>());
}

}  // namespace vux::registration
