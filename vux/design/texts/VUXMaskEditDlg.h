#pragma once

#include <vux/design/services/VUXEditorDialog.h>

namespace vux {

class TVUXCustomEdit;

/// Edits the mask of a masked edit; a click on a sample takes its mask.
class TVUXfrmMaskEditDlg : public TVUXEditorDialog {
  VUX_CLASS(TVUXfrmMaskEditDlg, TVUXEditorDialog);

 public:
  TVUXfrmMaskEditDlg();

  TVUXCustomEdit& MaskEdit() const;
  /// Takes the mask of the sample at this index of the list.
  void ChooseSample(int index) const;

 protected:
  void AfterConstruction() override;
};

/// The mask of a sample line: what stands before its first "|".
std::string_view VUXMaskOfSample(std::string_view sample);

}  // namespace vux
