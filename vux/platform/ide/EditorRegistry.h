#pragma once

#include <vux/platform/ide/ComponentEditor.h>
#include <vux/platform/ide/PropertyEditor.h>

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

// Which editor serves which component and which property, and the categories of properties. The names that are
// registered must outlive the registration; literals do.

namespace vux {

// Component editors

using TComponentEditorFactory = std::function<std::unique_ptr<TComponentEditor>()>;

/// The editor serves the class and those descendants that have none of their own. Of two for a class the later holds.
void RegisterComponentEditor(const TClassInfo& component_class, TComponentEditorFactory factory);

template <std::derived_from<TComponent> Component, std::derived_from<TComponentEditor> Editor>
void RegisterComponentEditor() {
  RegisterComponentEditor(Component::StaticClass(), [] { return std::make_unique<Editor>(); });
}

/// A TDefaultEditor where no other is registered.
std::unique_ptr<TComponentEditor> GetComponentEditor(TComponent& component, IDesigner& designer);

// Property editors

using TPropertyEditorFactory = std::function<std::unique_ptr<TPropertyEditor>()>;

/// The editor serves properties of `type`; an object type covers its descendants. A class limits that to the
/// properties of that class and its descendants, and a name to the properties of that name.
///
/// Where several fit, a name counts most, then the nearer type, then the nearer class, then the later registration.
void RegisterPropertyEditor(const TTypeInfo& type, const TClassInfo* component_class, std::string_view property_name,
                            TPropertyEditorFactory factory);

///     RegisterPropertyEditor<TFontProperty>(TypeOf<TFont>());
///     RegisterPropertyEditor<THintProperty>(TypeOf<std::string>(), &TControl::StaticClass(), "Hint");
template <std::derived_from<TPropertyEditor> Editor>
void RegisterPropertyEditor(const TTypeInfo& type, const TClassInfo* component_class = nullptr,
                            std::string_view property_name = {}) {
  RegisterPropertyEditor(type, component_class, property_name, [] { return std::make_unique<Editor>(); });
}

/// Editors for the properties that all `objects` publish with one type, sorted by name. Read-only values are left
/// out, and so, for several objects, are editors without paMultiSelect.
TPropertyEditors GetComponentProperties(const TDesignerSelections& objects, IDesigner& designer);

/// The editor for one property of one object; null when it publishes none of that name.
std::unique_ptr<TPropertyEditor> GetPropertyEditor(TPersistent& object, std::string_view name, IDesigner& designer);

// Categories

/// Picks properties by name, or by type as `RegisterPropertyEditor` does.
struct TPropertyFilter {
  TPropertyFilter(const char* property_name) : name(property_name) {}
  TPropertyFilter(const TTypeInfo& property_type) : type(&property_type) {}

  std::string_view name;
  const TTypeInfo* type = nullptr;
};

/// A property may be in several categories.
void RegisterPropertiesInCategory(std::string_view category, std::initializer_list<TPropertyFilter> filters);
void RegisterPropertiesInCategory(std::string_view category, const TClassInfo& component_class,
                                  std::initializer_list<TPropertyFilter> filters);

inline void RegisterPropertyInCategory(std::string_view category, TPropertyFilter filter) {
  RegisterPropertiesInCategory(category, {filter});
}
inline void RegisterPropertyInCategory(std::string_view category, const TClassInfo& component_class,
                                       TPropertyFilter filter) {
  RegisterPropertiesInCategory(category, component_class, {filter});
}

inline constexpr std::string_view kMiscellaneousCategory = "Miscellaneous";

/// Sorted; kMiscellaneousCategory alone for a property that is in no other.
std::vector<std::string_view> CategoriesOf(const TClassInfo& component_class, const TPropInfo& property);

// Samples

/// Opens one of the package's dialogs, as a user might. The designer's screenshots show every dialog that comes up,
/// also those that no editor of a component or property opens by itself.
using TEditorSample = std::function<void()>;

void RegisterEditorSample(TEditorSample sample);
/// In the order of their registration.
std::span<const TEditorSample> EditorSamples();

/// Forgets all editors, categories and samples.
void ClearEditorRegistry();

}  // namespace vux
