/*
 * Keeps the registrations of editors, categories and samples, and picks the editor that fits a
 * component or property best. A lookup measures how far each registration is from what is asked
 * for, drops those that do not fit and takes the nearest; on a tie the later registration wins. If
 * none fits, components get TDefaultEditor and properties an editor for their kind.
 * GetComponentProperties joins the steps: it finds the properties that all selected objects share,
 * makes an editor for each, drops those not worth offering and sorts the rest.
 */
#include <vux/platform/ide/EditorRegistry.h>

#include <vux/platform/ide/ObjectProperties.h>
#include <vux/platform/ide/ValueProperties.h>
#include <vux/platform/runtime/Text.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <ranges>

namespace vux {
namespace {

/// Which properties a registration is for. Whatever is null or empty fits all.
struct TScope {
  const TTypeInfo* type = nullptr;
  const TClassInfo* component_class = nullptr;
  // Only a view is stored, so the text must live as long as the registration, as a string literal
  // does.
  std::string_view name;
};

/// How well a scope fits a property; less is better.
struct TDistance {
  bool is_unnamed;
  int type;
  int component_class;

  // The members are compared in the order of their declaration, so that order is the rule of
  // precedence: a name counts before the type, and the type before the class. A named scope at
  // {false, 1, 5} beats an unnamed exact one at {true, 0, 0}. Reordering the members would change
  // which editor is chosen.
  auto operator<=>(const TDistance&) const = default;
};

// The distance of a part that the scope leaves open, so that any real match in that part ranks
// ahead of it.
constexpr int kFarthest = INT_MAX;

struct TRegistry {
  std::vector<std::pair<const TClassInfo*, TComponentEditorFactory>> component_editors;
  std::vector<std::pair<TScope, TPropertyEditorFactory>> property_editors;
  std::vector<std::pair<TScope, std::string_view>> categories;
  std::vector<TEditorSample> samples;
};

TRegistry& Registry() {
  static TRegistry registry;
  return registry;
}

// Counts the steps up from a class to its ancestor: 0 for the class itself, 1 for its parent, and
// nothing if the two are unrelated.
std::optional<int> Generations(const TClassInfo& descendant, const TClassInfo& ancestor) {
  int generations = 0;
  for (const TClassInfo* level = &descendant; level != nullptr; level = level->Parent(), ++generations) {
    if (*level == ancestor) return generations;
  }
  return std::nullopt;
}

// An exact type is at 0, and a class type at as many steps as it lies above the property's class.
// A named scope may also match the native type, but at 1, so that a scope of the same name for the
// exact type goes first.
std::optional<int> TypeDistance(const TScope& scope, const TPropInfo& property) {
  if (scope.type == nullptr) return kFarthest;
  if (*scope.type == *property.type) return 0;
  if (scope.type->kind == TTypeKind::tkClass && property.type->kind == TTypeKind::tkClass) {
    return Generations(property.type->class_info(), scope.type->class_info());
  }
  // Whoever names the property means it, whatever identity its string or integer has been given.
  if (!scope.name.empty() && *scope.type == *property.native_type) return 1;
  return std::nullopt;
}

std::optional<TDistance> DistanceOf(const TScope& scope, const TClassInfo& object_class, const TPropInfo& property) {
  if (!scope.name.empty() && !SameText(scope.name, property.name)) return std::nullopt;
  const std::optional<int> type = TypeDistance(scope, property);
  const std::optional<int> component_class =
      scope.component_class != nullptr ? Generations(object_class, *scope.component_class) : kFarthest;
  // Name, type and class must all fit; one miss rules the scope out, however close the others are.
  if (!type || !component_class) return std::nullopt;
  return TDistance{scope.name.empty(), *type, *component_class};
}

std::unique_ptr<TPropertyEditor> NewEditorOfKind(const TPropInfo& property) {
  using enum TTypeKind;
  switch (property.type->kind) {
    case tkInteger:
    case tkInt64:
      return std::make_unique<TIntegerProperty>();
    case tkChar:
      return std::make_unique<TCharProperty>();
    case tkEnumeration:
      return std::make_unique<TEnumProperty>();
    case tkSet:
      return std::make_unique<TSetProperty>();
    case tkFloat:
      return std::make_unique<TFloatProperty>();
    case tkString:
      return std::make_unique<TStringProperty>();
    case tkMethod:
      return std::make_unique<TMethodProperty>();
    case tkClass:
      break;
  }
  // A component that is a sub-object is part of its holder and is edited as a nested object. Other
  // component properties refer to a component that exists elsewhere.
  const bool is_reference =
      !property.is_sub_object && property.type->class_info().InheritsFrom(TComponent::StaticClass());
  if (is_reference) return std::make_unique<TComponentProperty>();
  return std::make_unique<TClassProperty>();
}

std::unique_ptr<TPropertyEditor> NewEditor(std::vector<TEditedProperty> properties, IDesigner& designer) {
  // The list must not be empty. The first object stands for all when the editor is chosen, so with
  // a mixed selection its class decides which registrations fit.
  const TEditedProperty& first = properties.front();
  const TPropertyEditorFactory* best = nullptr;
  TDistance least{};
  for (const auto& [scope, factory] : Registry().property_editors) {
    const std::optional<TDistance> distance = DistanceOf(scope, first.object->ClassType(), *first.info);
    // The test of best is needed because least starts as the smallest distance there is and would
    // otherwise turn away nearly every registration. An equal distance is let through, so a later
    // registration can replace an earlier one.
    if (!distance || (best != nullptr && least < *distance)) continue;
    best = &factory;
    least = *distance;
  }
  auto editor = best != nullptr ? (*best)() : NewEditorOfKind(*first.info);
  editor->Attach(designer, std::move(properties));
  return editor;
}

/// Empty unless each object has such a property.
std::vector<TEditedProperty> CommonProperty(const TDesignerSelections& objects, const TPropInfo& wanted) {
  std::vector<TEditedProperty> properties;
  for (TPersistent* object : objects) {
    const TPropInfo* info = object != nullptr ? object->ClassType().FindProperty(wanted.name) : nullptr;
    // The same name with another type is not the same property, and one object without a match
    // empties the whole result. A null entry in the selection does so too.
    if (info == nullptr || *info->type != *wanted.type) return {};
    // Each object is paired with the property info found through its own class, which need not be
    // the one asked for.
    properties.push_back({object, info});
  }
  return properties;
}

bool IsOffered(const TPropertyEditor& editor) {
  using enum TPropertyAttribute;
  const TPropertyAttributes attributes = editor.GetAttributes();
  if (editor.PropCount() > 1 && !attributes.Contains(paMultiSelect)) return false;
  // A read-only property is worth showing only if its editor opens a dialog or has properties
  // beneath it.
  return !editor.GetPropInfo().IsReadOnly() || attributes.ContainsAny({paDialog, paSubProperties});
}

void AddCategory(std::string_view category, const TClassInfo* component_class,
                 std::initializer_list<TPropertyFilter> filters) {
  for (const TPropertyFilter& filter : filters) {
    Registry().categories.emplace_back(TScope{filter.type, component_class, filter.name}, category);
  }
}

}  // namespace

void RegisterComponentEditor(const TClassInfo& component_class, TComponentEditorFactory factory) {
  Registry().component_editors.emplace_back(&component_class, std::move(factory));
}

std::unique_ptr<TComponentEditor> GetComponentEditor(TComponent& component, IDesigner& designer) {
  const TComponentEditorFactory* best = nullptr;
  int least = kFarthest;
  for (const auto& [component_class, factory] : Registry().component_editors) {
    const std::optional<int> distance = Generations(component.ClassType(), *component_class);
    // Equal distances pass, so registering a class again overrides its editor. If one editor is
    // registered for the parent and one for the grandparent, the parent's wins with 1 against 2.
    if (!distance || least < *distance) continue;
    best = &factory;
    least = *distance;
  }
  auto editor = best != nullptr ? (*best)() : std::make_unique<TDefaultEditor>();
  editor->Attach(component, designer);
  return editor;
}

void RegisterPropertyEditor(const TTypeInfo& type, const TClassInfo* component_class, std::string_view property_name,
                            TPropertyEditorFactory factory) {
  Registry().property_editors.emplace_back(TScope{&type, component_class, property_name}, std::move(factory));
}

TPropertyEditors GetComponentProperties(const TDesignerSelections& objects, IDesigner& designer) {
  TPropertyEditors editors;
  // The first object supplies the candidates, so without it there is nothing to compare.
  if (objects.empty() || !objects.front()) return editors;
  for (const TPropInfo& info : objects.front()->ClassType().Properties()) {
    std::vector<TEditedProperty> properties = CommonProperty(objects, info);
    if (properties.empty()) continue;
    auto editor = NewEditor(std::move(properties), designer);
    if (IsOffered(*editor)) editors.push_back(std::move(editor));
  }
  // TDefaultEditor relies on this order too: among events of equal rank it takes the first.
  std::ranges::sort(editors, [](const auto& a, const auto& b) {
    return CompareText(a->GetPropInfo().name, b->GetPropInfo().name) < 0;
  });
  return editors;
}

std::unique_ptr<TPropertyEditor> GetPropertyEditor(TPersistent& object, std::string_view name, IDesigner& designer) {
  const TPropInfo* info = object.ClassType().FindProperty(name);
  // IsOffered is not asked here, so a read-only property gets an editor as well. An unknown name
  // gives null.
  return info != nullptr ? NewEditor({{&object, info}}, designer) : nullptr;
}

void RegisterPropertiesInCategory(std::string_view category, std::initializer_list<TPropertyFilter> filters) {
  AddCategory(category, nullptr, filters);
}

void RegisterPropertiesInCategory(std::string_view category, const TClassInfo& component_class,
                                  std::initializer_list<TPropertyFilter> filters) {
  AddCategory(category, &component_class, filters);
}

std::vector<std::string_view> CategoriesOf(const TClassInfo& component_class, const TPropInfo& property) {
  std::vector<std::string_view> found;
  for (const auto& [scope, category] : Registry().categories) {
    // Here the distance only tells whether the scope fits. Each category that does is taken once,
    // however near or far, so a property can be in several.
    if (DistanceOf(scope, component_class, property) && std::ranges::find(found, category) == found.end()) {
      found.push_back(category);
    }
  }
  // The fallback is added only when nothing matched, so it never stands beside a category found by
  // a registration.
  if (found.empty()) found.push_back(kMiscellaneousCategory);
  std::ranges::sort(found);
  return found;
}

void RegisterEditorSample(TEditorSample sample) { Registry().samples.push_back(std::move(sample)); }

// The span looks into the registry's vector, so it must not be kept across a further registration
// or a clearing.
std::span<const TEditorSample> EditorSamples() { return Registry().samples; }

void ClearEditorRegistry() { Registry() = {}; }

}  // namespace vux
