#pragma once

#include <vux/platform/ide/DesignWindow.h>

namespace vux {

class TMemo;
class TStrings;

/// The lines of a TStrings property, open as plain text in a window beside the designer. Every change is written
/// back to the property at once. The window goes when it is closed, and with its component.
class TTextModule : public TDesignWindow {
  VUX_CLASS(TTextModule, TDesignWindow);

 public:
  TTextModule(std::string_view module_name, TComponent& component, TStrings& strings);

  const std::string& ModuleName() const { return module_name_; }
  TMemo& Editor() const { return *editor_; }

  /// Brings the window to the front.
  void ShowEditor();

  void ItemDeleted(IDesigner& designer, TPersistent& item) override;
  void DesignerClosed(IDesigner& designer) override;

 protected:
  void AfterConstruction() override;
  void DoClose(TCloseAction& action) override;

 private:
  void WriteBack(TObject* sender);

  std::string module_name_;
  TWeakRef<TComponent> component_;
  TWeakRef<TStrings> strings_;
  TMemo* editor_ = nullptr;
};

/// The open module of that name, or null.
TTextModule* FindModule(std::string_view name);

/// Opens and shows a module that holds `text`, and writes that to the property. The name is "Form.Component.Property"
/// in a form that is being designed; if the last part names no TStrings property, the component's first is meant.
/// Raises EInvalidOperation when there is no such component or property.
TTextModule& CreateModule(std::string_view name, std::string_view text);

}  // namespace vux
