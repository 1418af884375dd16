#pragma once

#include <vux/design/appearance/VUXPreviewDialog.h>

namespace vux {

class TVUXGlyphTextLayout;
class TVUXSpeedButton;

/// Edits the layout of a glyph and a text on a speed button.
class TVUXGlyphTextLayoutEditorDlg : public TVUXPreviewDialog {
  VUX_CLASS(TVUXGlyphTextLayoutEditorDlg, TVUXPreviewDialog);

 public:
  TVUXGlyphTextLayoutEditorDlg();

  /// Shows the dialog on a copy of `layout`, which takes the result on OK.
  bool EditLayout(TVUXGlyphTextLayout& layout);

 protected:
  void AfterConstruction() override;
  TPersistent& Edited() override;

 private:
  TVUXSpeedButton* test_ = nullptr;
};

}  // namespace vux
