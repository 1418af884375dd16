#pragma once

#include <vux/core/sysinfo/VUXInfoItems.h>
#include <vux/design/services/VUXEditorDialog.h>
#include <vux/platform/windowing/Control.h>

namespace vux {

class IDesigner;
class TListBox;
class TVUXStatusBar;

/// Offers six ready-made old-style status bars.
class TVUXStatusBarEditorDlg : public TVUXEditorDialog {
  VUX_CLASS(TVUXStatusBarEditorDlg, TVUXEditorDialog);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXStatusBarEditorDlg();

  /// One line per bar; none is selected at first.
  TListBox& Bars() const;

  /// A double click is OK.
  void ListBoxDblClick(TObject* sender);
};

/// Fills an old-style status bar with labels, each a component of the designed form.
class TVUXStatusBarFiller {
 public:
  TVUXStatusBarFiller(TVUXStatusBar& bar, IDesigner& designer) : bar_(&bar), designer_(&designer) {}

  /// Inserts an information label. An empty format leaves the label's own.
  void AddInfoLabel(TVUXInfoType info, std::string_view caption, std::string_view date_time_format,
                    bool use_standard_caption, TAlign align) const;
  /// Inserts a simple label. An empty caption leaves the label's own.
  void AddSimpleLabel(std::string_view caption, TAlign align) const;

  /// Inserts the labels of the dialog's line `bar`, 0 to 5; nothing for another.
  void AddPredefined(int bar) const;

 private:
  TVUXStatusBar* bar_;
  IDesigner* designer_;
};

/// Shows the dialog and inserts the bar that the user picks. The form is modified either way.
void VUXExecuteStatusBarEditor(TVUXStatusBar& bar, IDesigner& designer);

}  // namespace vux
