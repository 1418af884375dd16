#pragma once

#include <vux/platform/runtime/Component.h>

#include <string>
#include <string_view>
#include <vector>

namespace vux {

/// What is selected: components, or the items of a collection. An entry becomes null when its object dies.
using TDesignerSelections = std::vector<TWeakRef<TPersistent>>;

/// What editors and design windows know of the designer of a form. Those that outlive a call hold it in a TWeakRef.
class IDesigner : public TObject {
 public:
  /// The form that is being designed.
  virtual TComponent& Root() const = 0;

  /// Something that is stored with the form has changed.
  virtual void Modified() = 0;

  virtual TDesignerSelections Selections() const = 0;
  /// An empty list selects the root.
  virtual void SetSelections(const TDesignerSelections& selections) = 0;
  void SelectComponent(TPersistent* object) { SetSelections({object}); }

  /// Stands for opening the code of an event handler: there is no code editor, so the designer only takes note.
  virtual void ShowMethod(std::string_view name) = 0;

  /// The first free name for a component of that class: "Button1" for "TButton".
  std::string UniqueName(std::string_view class_name) const;

  /// The names of the form's components that are of that class or descend from it, in the order of their creation.
  std::vector<std::string> GetComponentNames(const TClassInfo& type) const;
  /// The root or the component of that name, or null.
  TComponent* GetComponent(std::string_view name) const;
  std::string GetComponentName(const TComponent& component) const;

  /// The handlers that the form and its components name for events of that type.
  std::vector<std::string> GetMethodNames(const TTypeInfo& type) const;
};

/// The designer of a form, or of the form that owns a component; null outside design mode.
IDesigner* FindDesigner(const TComponent& component);

}  // namespace vux
