/*
 * Presents properties that hold objects: sub-objects, references to components, string lists and
 * collections. Sub-objects are shown by class and opened into editors of their own, references are
 * turned into names and back through the designer, and lists and collections are handed to their
 * editors.
 */
#include <vux/platform/ide/ObjectProperties.h>

#include <vux/platform/ide/CollectionEditor.h>
#include <vux/platform/ide/EditorDialogs.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/runtime/Collection.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/StringList.h>

namespace vux {

std::string TClassProperty::GetValue() const {
  // Only a tkClass property can be asked for an object; any other kind shows the name of its type.
  const bool holds_object = GetPropType().kind == TTypeKind::tkClass;
  const std::string_view name = holds_object ? GetPropType().class_info().Name() : GetPropType().name;
  return holds_object && GetObjectValue() == nullptr ? std::string(srNone) : Format("(%s)", name);
}

TPropertyEditors TClassProperty::GetProperties() const {
  TDesignerSelections objects;
  // Gathers the sub-object of each selected object, so that a nested editor changes all of them at
  // once. Null ones are skipped: three objects of which one holds null give two.
  for (int index = 0; index < PropCount(); ++index) {
    if (auto* object = GetObjectValue<TPersistent>(index)) objects.emplace_back(object);
  }
  return GetComponentProperties(objects, Designer());
}

std::string TComponentProperty::GetValue() const {
  const auto* component = GetObjectValue<TComponent>();
  return component != nullptr ? Designer().GetComponentName(*component) : "";
}

// Name and class are both checked before anything is stored, so a rejected text leaves every
// object unchanged.
void TComponentProperty::SetValue(std::string_view text) {
  if (text.empty()) return SetObjectValue(nullptr);
  const TClassInfo& type = GetPropType().class_info();
  TComponent* component = Designer().GetComponent(text);
  if (component == nullptr || !component->InheritsFrom(type)) {
    throw EPropertyError(Format("There is no %s named %s", type.Name(), text));
  }
  SetObjectValue(component);
}

std::vector<std::string> TComponentProperty::GetValues() const {
  return Designer().GetComponentNames(GetPropType().class_info());
}

void TStringListProperty::Edit() {
  const auto* strings = GetObjectValue<TStrings>();
  if (strings == nullptr) return;
  // The dialog works on a copy; the real list is assigned from it only on acceptance.
  TStringList copy;
  copy.SetText(strings->Text());
  if (EditStrings(copy, GetComponent().GetNamePath() + '.' + GetName())) SetObjectValue(&copy);
}

void TCollectionProperty::Edit() {
  if (auto* collection = GetObjectValue<TCollection>()) {
    // Unlike the string list, the collection itself is passed on, not a copy, and nothing is
    // stored here afterwards.
    ShowCollectionEditor(Designer(), *collection, GetComponent().GetNamePath() + '.' + GetName());
  }
}

}  // namespace vux
