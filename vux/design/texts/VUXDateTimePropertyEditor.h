#pragma once

#include <vux/design/services/VUXEditorDialog.h>

namespace vux {

class TEdit;

/// Edits a pattern of date and time, such as "dd.mm.yyyy hh:mm", and shows the present moment in it. Samples fill it
/// in, and a table lists the codes.
class TVUXFrmDateTimePropertyEditor : public TVUXEditorDialog {
  VUX_CLASS(TVUXFrmDateTimePropertyEditor, TVUXEditorDialog);

 public:
  TVUXFrmDateTimePropertyEditor();

  void SetText(std::string_view text) const;
  /// Holds the pattern.
  TEdit& Edit1() const;

 protected:
  void AfterConstruction() override;
  void DoShow() override;

 private:
  void FormatChanged() const;
  void SampleChosen() const;
};

}  // namespace vux
