#pragma once

#include <vux/platform/ide/PropertyEditor.h>

// The editors of properties that hold objects.

namespace vux {

/// A sub-object: its class name in parentheses, and its own properties below it.
class TClassProperty : public TPropertyEditor {
 public:
  TPropertyAttributes GetAttributes() const override { return {paSubProperties, paMultiSelect, paReadOnly}; }
  std::string GetValue() const override;
  TPropertyEditors GetProperties() const override;
  bool AllEqual() const override { return true; }
};

/// A reference to a component, by name; an empty text is none.
class TComponentProperty : public TPropertyEditor {
 public:
  TPropertyAttributes GetAttributes() const override { return {paValueList, paSortList, paMultiSelect, paRevertable}; }
  std::string GetValue() const override;
  void SetValue(std::string_view text) override;
  std::vector<std::string> GetValues() const override;
};

/// TStrings, edited as lines of text in a dialog.
class TStringListProperty : public TClassProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {paDialog, paMultiSelect, paReadOnly}; }
  void Edit() override;
};

/// A collection, edited in the collection editor.
class TCollectionProperty : public TClassProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {paDialog, paReadOnly}; }
  void Edit() override;
};

}  // namespace vux
