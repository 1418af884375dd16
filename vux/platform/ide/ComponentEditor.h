#pragma once

#include <vux/platform/ide/Designer.h>

#include <string>

namespace vux {

class TPropertyEditor;

/// Adds verbs to the designer's context menu of a component, and answers a double click on it. An editor is made for
/// one menu or one double click, and `GetVerbCount` is asked before the other two.
class TComponentEditor {
 public:
  TComponentEditor() = default;
  TComponentEditor(const TComponentEditor&) = delete;
  TComponentEditor& operator=(const TComponentEditor&) = delete;
  virtual ~TComponentEditor() = default;

  /// Gives a new editor what it edits.
  void Attach(TComponent& component, IDesigner& designer);

  TComponent& Component() const { return *component_; }
  IDesigner& Designer() const { return *designer_; }

  /// The double click. The base executes the first verb.
  virtual void Edit();

  virtual int GetVerbCount() { return 0; }
  /// "&" marks the accelerator, and "-" is a separator.
  virtual std::string GetVerb(int index);
  virtual void ExecuteVerb(int index);

 private:
  TWeakRef<TComponent> component_;
  TWeakRef<IDesigner> designer_;
};

/// The editor of components that have no other. A double click goes to the component's default event.
class TDefaultEditor : public TComponentEditor {
 public:
  /// Offers the properties to `EditProperty` in turn. If that picked an event and let the search run on, edits it.
  void Edit() override;

 protected:
  /// Clearing `go_on` ends the search. The base picks OnCreate, else OnChange, else OnClick, else the first event.
  virtual void EditProperty(TPropertyEditor& property, bool& go_on);

 private:
  TPropertyEditor* default_event_ = nullptr;  // during Edit
};

}  // namespace vux
