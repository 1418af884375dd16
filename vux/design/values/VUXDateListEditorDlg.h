#pragma once

#include <vux/design/services/VUXEditorDialog.h>

namespace vux {

class TDateTimePicker;
class TVUXDateList;
class TVUXEdit;
class TVUXListBox;

/// Edits the dates of a date list as lines of date, ";", time, ";" and description, which the list keeps sorted by
/// their text. The pickers and the edit change the parts of the selected line.
class TVUXDateListEditorDlg : public TVUXEditorDialog {
  VUX_CLASS(TVUXDateListEditorDlg, TVUXEditorDialog);

 public:
  TVUXDateListEditorDlg();

  TVUXListBox& Lines() const { return *lines_; }

  /// One line for each record, in the system's short date and time formats.
  void SetDateList(const TVUXDateList& list);
  /// Reads every line back first: on a line that is no date and time this raises EConvertError and `list` stays as it
  /// was; else the list is replaced.
  void GetDateList(TVUXDateList& list) const;

  /// A line for now, with the description "-".
  void AddLine();
  void DeleteLine();
  void MoveSelection(int distance);

 protected:
  void AfterConstruction() override;

 private:
  void ShowLine();
  /// Replaces a part of the selected line (0 date, 1 time, 2 description) and selects the line at its new place.
  void ReplacePart(int part, std::string_view text);

  TVUXListBox* lines_ = nullptr;
  TDateTimePicker* date_ = nullptr;
  TDateTimePicker* time_ = nullptr;
  TVUXEdit* description_ = nullptr;
  bool showing_ = false;  // the controls take the selected line, and must not write it back
};

}  // namespace vux
