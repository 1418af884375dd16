/*
 * Answers questions about names in the form being designed by looking at the root and the
 * components it owns. Nothing is cached, so the answers follow each change of the form.
 * FindDesigner goes the other way, from a component up through its owners to a form with a
 * designer.
 */
#include <vux/platform/ide/Designer.h>

#include <vux/platform/runtime/Text.h>
#include <vux/platform/windowing/DesignerHook.h>
#include <vux/platform/windowing/Form.h>

#include <algorithm>

namespace vux {
namespace {

void AddMethodNames(const TComponent& component, const TTypeInfo& type, std::vector<std::string>& names) {
  for (const TPropInfo& property : component.ClassType().Properties()) {
    // The type has to be that of an event: the value of a property that passes this test is read
    // as a TMethod.
    if (*property.type != type) continue;
    const std::string name(std::get<TMethod>(property.Get(component)).Name());
    if (!name.empty() && std::ranges::find(names, name) == names.end()) names.push_back(name);
  }
}

}  // namespace

std::string IDesigner::UniqueName(std::string_view class_name) const {
  // The prefix goes only if something is left, so "TButton" becomes "Button" while "T" stays.
  if (class_name.size() > 1 && class_name.front() == 'T') class_name.remove_prefix(1);
  for (int number = 1;; ++number) {
    std::string name = std::string(class_name) + std::to_string(number);
    // The lowest free number wins: with Button1 and Button3 present the result is Button2. The
    // root's own name counts as taken too.
    if (GetComponent(name) == nullptr) return name;
  }
}

std::vector<std::string> IDesigner::GetComponentNames(const TClassInfo& type) const {
  std::vector<std::string> names;
  for (const TComponent* component : Root().Components()) {
    if (component->InheritsFrom(type) && !component->Name().empty()) names.push_back(component->Name());
  }
  return names;
}

TComponent* IDesigner::GetComponent(std::string_view name) const {
  if (TComponent* owned = Root().FindComponent(name)) return owned;
  return SameText(name, Root().Name()) ? &Root() : nullptr;
}

std::string IDesigner::GetComponentName(const TComponent& component) const {
  const TComponent* owner = component.Owner();
  // A component of another named owner is qualified: Source1 owned by Data becomes "Data.Source1".
  // The root, its own components and those without an owner or with a nameless one keep their
  // plain name.
  const bool is_foreign = &component != &Root() && owner != &Root() && owner != nullptr && !owner->Name().empty();
  return is_foreign ? owner->Name() + '.' + component.Name() : component.Name();
}

std::vector<std::string> IDesigner::GetMethodNames(const TTypeInfo& type) const {
  std::vector<std::string> names;
  AddMethodNames(Root(), type, names);
  for (const TComponent* component : Root().Components()) AddMethodNames(*component, type, names);
  return names;
}

IDesigner* FindDesigner(const TComponent& component) {
  for (const TComponent* level = &component; level != nullptr; level = level->Owner()) {
    const auto* form = dynamic_cast<const TCustomForm*>(level);
    // The nearest form with a designer decides. If that designer is not an IDesigner the result is
    // null, and the search does not go on to outer owners.
    if (form != nullptr && form->Designer() != nullptr) return dynamic_cast<IDesigner*>(form->Designer());
  }
  return nullptr;
}

}  // namespace vux
