#pragma once

#include <vux/platform/ide/PropertyEditor.h>

// The editors of plain values, which serve wherever no other is registered.

namespace vux {

/// A number within the property's range, or the name of one where the type has such (cursors, modal results).
class TIntegerProperty : public TPropertyEditor {
 public:
  TPropertyAttributes GetAttributes() const override;
  std::string GetValue() const override;
  void SetValue(std::string_view text) override;
  std::vector<std::string> GetValues() const override;
};

/// A character, or "#" and its code.
class TCharProperty : public TPropertyEditor {
 public:
  std::string GetValue() const override;
  void SetValue(std::string_view text) override;
};

/// An enumerator or a Boolean.
class TEnumProperty : public TPropertyEditor {
 public:
  TPropertyAttributes GetAttributes() const override { return {paValueList, paMultiSelect, paRevertable}; }
  std::string GetValue() const override;
  void SetValue(std::string_view text) override;
  std::vector<std::string> GetValues() const override;
};

/// "[a,b]", with a Boolean sub-property for each possible member.
class TSetProperty : public TPropertyEditor {
 public:
  TPropertyAttributes GetAttributes() const override { return {paSubProperties, paMultiSelect, paReadOnly}; }
  std::string GetValue() const override;
  TPropertyEditors GetProperties() const override;
};

class TFloatProperty : public TPropertyEditor {
 public:
  std::string GetValue() const override;
  void SetValue(std::string_view text) override;
};

/// A key combination such as "Ctrl+S".
class TShortCutProperty : public TPropertyEditor {
 public:
  std::string GetValue() const override;
  void SetValue(std::string_view text) override;
};

class TDateTimeProperty : public TPropertyEditor {
 public:
  std::string GetValue() const override;
  void SetValue(std::string_view text) override;
};

class TStringProperty : public TPropertyEditor {
 public:
  std::string GetValue() const override { return GetStrValue(); }
  void SetValue(std::string_view text) override { SetStrValue(text); }
};

/// Changes with every key.
class TCaptionProperty : public TStringProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {paMultiSelect, paAutoUpdate, paRevertable}; }
};

/// A component's name, which two cannot share and which cannot be empty.
class TComponentNameProperty : public TStringProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {}; }
  void SetValue(std::string_view text) override;
};

/// An event, as the name of its handler.
class TMethodProperty : public TPropertyEditor {
 public:
  TPropertyAttributes GetAttributes() const override { return {paValueList, paSortList, paMultiSelect, paRevertable}; }
  std::string GetValue() const override;
  void SetValue(std::string_view text) override;
  std::vector<std::string> GetValues() const override;
  /// Names a handler if there is none ("Button1Click"), and asks the designer to show it.
  void Edit() override;
};

}  // namespace vux
