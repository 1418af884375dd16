#pragma once

#include <vux/design/services/VUXEditorDialog.h>
#include <vux/platform/runtime/DateTime.h>

namespace vux {

class TVUXCustomSpinEdit;

/// Edits a date and a time of day, field by field.
class TVUXFrmDateTimeEditor : public TVUXEditorDialog {
  VUX_CLASS(TVUXFrmDateTimeEditor, TVUXEditorDialog);

 public:
  TVUXFrmDateTimeEditor();

  /// Day, Month, Year, Hour, Minute and Second.
  TVUXCustomSpinEdit& Field(std::string_view name) const;

  void ShowDate(TDateParts date) const;
  void ShowTime(TTimeParts time) const;
  /// Raises EConvertError for a day that the month lacks.
  TDateTime Value() const;

 protected:
  void AfterConstruction() override;
};

}  // namespace vux
