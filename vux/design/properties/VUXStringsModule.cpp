#include <vux/design/properties/VUXStringsModule.h>

#include <vux/design/texts/VUXStringEditor.h>
#include <vux/platform/ide/TextModule.h>
#include <vux/platform/runtime/Strings.h>

namespace vux {

std::string VUXModuleName(const TComponent& root, const TComponent& component, std::string_view suffix) {
  return root.Name() + "." + component.Name() + std::string(suffix);
}

bool VUXShowModule(std::string_view module_name) {
  TTextModule* open = FindModule(module_name);
  if (open == nullptr) return false;
  open->ShowEditor();
  return true;
}

bool VUXCPGetStrings(TStrings& strings, std::string_view module_name) {
  const TOwned editor(Create<TVUXFrmStringEditor>(nullptr));
  editor->Lines().Assign(strings);
  switch (editor->ShowModal()) {
    case mrOk:
      strings.Assign(editor->Lines());
      return true;
    case mrYes:
      CreateModule(module_name, editor->Lines().Text());
      return false;
    default:
      return false;
  }
}

}  // namespace vux
