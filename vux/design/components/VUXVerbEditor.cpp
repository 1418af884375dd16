/*
 * Gives the verb kinds their access to published properties and makes the verbs that need no
 * dialog of their own. Reads and writes all pass through PropertyOf, so an unknown name raises
 * EPropertyError instead of being ignored. The lambdas copy the maker, which is just two pointers,
 * so the component and designer must outlive the verbs.
 */
#include <vux/design/components/VUXVerbEditor.h>

#include <vux/platform/runtime/Exception.h>

namespace vux {

bool VUXCPIsDBControl(const TComponent& component) {
  // Matches anywhere in the name, so "TVUXDBEdit" counts; a descendant whose class name lacks the
  // text does not.
  return component.ClassName().find("TVUXDB") != std::string_view::npos;
}

const TPropInfo& TVUXVerbKinds::PropertyOf(std::string_view property) const {
  const TPropInfo* info = component_->ClassType().FindProperty(property);
  if (info == nullptr) {
    throw EPropertyError(std::string(component_->ClassName()) + " has no property " + std::string(property));
  }
  return *info;
}

std::int64_t TVUXVerbKinds::OrdOf(std::string_view property) const {
  return std::get<std::int64_t>(PropertyOf(property).Get(*component_));
}

void TVUXVerbKinds::SetOrd(std::string_view property, std::int64_t value) const {
  PropertyOf(property).Set(*component_, value);
}

bool TVUXVerbKinds::BoolOf(std::string_view property) const { return OrdOf(property) != 0; }

TObject& TVUXVerbKinds::ObjectOf(std::string_view property, const TClassInfo& type) const {
  auto* object = std::get<TObject*>(PropertyOf(property).Get(*component_));
  // An unset reference raises the same error as an object of the wrong class.
  if (object == nullptr || !object->InheritsFrom(type)) {
    throw EPropertyError(std::string(property) + " of " + component_->Name() + " is no " + std::string(type.Name()));
  }
  return *object;
}

TVUXVerb TVUXVerbKinds::Toggle(std::string_view property, std::string_view text) const {
  return {Text(property, text) + std::string(BoolStr[BoolOf(property)]), [*this, property] {
            // Reads the value again on the click, so it inverts the current state even if the menu
            // text is out of date.
            SetOrd(property, BoolOf(property) ? 0 : 1);
            Modified();
          }};
}

TVUXVerb TVUXVerbKinds::ToggleMember(std::string_view property, int member, std::string_view text) const {
  // Member 3 gives bit 8: a set of 5 becomes 13 on one click and 5 again on the next.
  const auto bit = std::int64_t{1} << member;
  const bool is_in = (OrdOf(property) & bit) != 0;
  return {std::string(text) + std::string(BoolStr[is_in]), [*this, property, bit] {
            SetOrd(property, OrdOf(property) ^ bit);
            Modified();
          }};
}

TVUXVerb TVUXVerbKinds::Setting(std::string_view text, std::function<void()> change) const {
  return {std::string(text), [*this, change = std::move(change)] {
            change();
            Modified();
          }};
}

TVUXVerb TVUXVerbKinds::DefaultEvent(std::string_view text) const {
  return {std::string(text), [*this] {
            // A temporary default editor does the work, so the verb does not depend on the base
            // class of the editor that shows it.
            TDefaultEditor editor;
            editor.Attach(Component(), Designer());
            editor.Edit();
            Modified();
          }};
}

}  // namespace vux
