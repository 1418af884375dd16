#pragma once

#include <vux/platform/ide/ObjectProperties.h>
#include <vux/platform/ide/ValueProperties.h>

// The editors of colours, fonts and pictures.

namespace vux {

/// A swatch and a name or number; the dialog is the system's.
class TColorProperty : public TIntegerProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {paValueList, paDialog, paMultiSelect, paRevertable}; }
  std::string GetValue() const override;
  void Edit() override;
  void PropDrawValue(TCanvas& canvas, const TRect& rect, bool selected) const override;
};

class TFontProperty : public TClassProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {paSubProperties, paDialog, paMultiSelect, paReadOnly}; }
  void Edit() override;
};

/// Offers the installed fonts.
class TFontNameProperty : public TStringProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {paValueList, paSortList, paMultiSelect, paRevertable}; }
  std::vector<std::string> GetValues() const override;
};

/// A TPicture or a TGraphic, with a dialog that loads, saves and clears it.
class TPictureProperty : public TPropertyEditor {
 public:
  TPropertyAttributes GetAttributes() const override { return {paDialog, paMultiSelect, paReadOnly}; }
  std::string GetValue() const override;
  void Edit() override;
  bool AllEqual() const override { return true; }
};

}  // namespace vux
