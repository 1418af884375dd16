#pragma once

#include <vux/design/appearance/VUXPreviewDialog.h>

namespace vux {

class TVUXLEDCustomLabel;
class TVUXLEDLabel;

/// Edits the digits of an LED label.
class TVUXLEDEditorDlg : public TVUXPreviewDialog {
  VUX_CLASS(TVUXLEDEditorDlg, TVUXPreviewDialog);

 public:
  TVUXLEDEditorDlg();

  /// Shows the LED on the background of `model`.
  void SetModel(const TVUXLEDCustomLabel& model);

 protected:
  void AfterConstruction() override;
  TPersistent& Edited() override;

 private:
  void TakePredefinedColors();

 private:
  TVUXLEDLabel* test_ = nullptr;
};

}  // namespace vux
