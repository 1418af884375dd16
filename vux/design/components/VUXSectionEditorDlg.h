#pragma once

#include <vux/design/services/VUXEditorDialog.h>

namespace vux {

class TVUXListBox;

/// Resizes the header sections of a multi-column list box by dragging, on a copy, with a table of the widths.
class TVUXSectionEditorDlg : public TVUXEditorDialog {
  VUX_CLASS(TVUXSectionEditorDlg, TVUXEditorDialog);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXSectionEditorDlg();

  /// The copy, whose sections the user drags.
  TVUXListBox& Sample() const;
  /// A row of text and width for each section of the copy.
  TVUXListBox& WidthTable() const;

  /// Refills the width table.
  void sized(TObject* sender, int section, int width);
};

/// How the section editor starts: as the list box's component editor does, or as the editor of its own.
VUX_ENUM(TVUXSectionEditorKind, skListBoxEditor, skSectionEditor);

/// Shows the sections of `list_box` in the section editor, and on OK gives it the new widths. The list box is repainted
/// either way. True for OK.
bool VUXExecuteSectionEditor(TVUXListBox& list_box,
                             TVUXSectionEditorKind kind = TVUXSectionEditorKind::skListBoxEditor);

}  // namespace vux
