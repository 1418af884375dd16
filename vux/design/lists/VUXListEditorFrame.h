#pragma once

#include <vux/core/application/VUXApplicationTypes.h>
#include <vux/design/services/VUXEditorDialog.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vux {

class TOpenDialog;
class TStrings;
class TSaveDialog;
class TVUXFMDrop;
class TVUXIniCtrl;
class TVUXListBox;
class TVUXMRUList;

/// What the container editors share: a working list whose entries are the lines of the list box `lb`, list files with
/// a remembered folder and recent files, the clipboard, dropped files, and the rules for enabling the commands.
///
/// A command is offered by up to three controls of the layout, named after it with "Btn" (the tool or side button),
/// "Item" (the main menu) and "Pop" (the pop-up menu): "DeleteBtn", "DeleteItem", "DeletePop". Each editor's layout
/// holds those it offers, the list box `lb`, the dialogs `FileDialog` and `SaveDialog`, and the tool buttons "OKBtn",
/// "CancelBtn", "SingleBtn" and "MultiBtn". Every command works on the working list, so Cancel discards them all.
class TVUXListEditorFrame : public TVUXEditorDialog {
  VUX_CLASS(TVUXListEditorFrame, TVUXEditorDialog);

 public:
  TVUXListBox& List() const { return *list_; }
  TVUXMRUList& RecentFiles() const { return *mru_; }
  TVUXFMDrop& FileDrop() const { return *drop_; }

  /// Shows the lines again: rebuilt when `rebuild`, with line `index` selected (clamped to the last; -1 for none), and
  /// the commands enabled as they now apply.
  virtual void SetLabels(int index, bool rebuild);
  /// The rules that depend on the selection.
  virtual void WriteGeneral();

  /// The lines that are selected, in ascending order.
  std::vector<int> SelectedLines() const;

  // The commands, as the controls call them.
  void LoadListClick(TObject* sender);
  void SaveListClick(TObject* sender);
  void RecentFileClick(TObject* sender, std::string_view file_name, bool& remove);
  void QuitClick(TObject* sender);
  void QuitCancelClick(TObject* sender);
  void AboutClick(TObject* sender);
  void SingleClick(TObject* sender);
  void MultiClick(TObject* sender);
  void MultiLineClick(TObject* sender);
  void SelectAllClick(TObject* sender);
  void DeleteClick(TObject* sender);
  void ClearClick(TObject* sender);
  void UpClick(TObject* sender);
  void DownClick(TObject* sender);
  void CheckAllClick(TObject* sender);
  void UnCheckAllClick(TObject* sender);
  void CutClick(TObject* sender);
  void CopyClick(TObject* sender);
  void PasteClick(TObject* sender);
  void AddSeveralClick(TObject* sender);
  void AddClick(TObject* sender);
  void PropertiesClick(TObject* sender);
  void ListClick(TObject* sender);
  void ListDblClick(TObject* sender);

  /// Adds the files of `files` that end in the kind's extension, as a drop of them does.
  void DropFiles(const TStrings& files);

 protected:
  /// `kind_key` names the registry subkey of the editor's settings; `extension` (".bmp") is that of the single files
  /// that may be added or dropped, and `filter` that of the dialog that adds them.
  TVUXListEditorFrame(std::string_view layout, TVUXListItemClassType kind, std::string_view kind_key,
                      std::string_view extension, std::string_view filter);

  void AfterConstruction() override;

  TVUXListItemClassType Kind() const { return kind_; }
  const std::string& Suffix() const { return suffix_; }
  TOpenDialog& FileDialog() const;
  TSaveDialog& SaveDialog() const;

  /// Makes `method` the handler of every control of a command.
  template <class Editor>
  void Bind(std::string_view command, void (Editor::*method)(TObject*)) {
    BindCommand(command, TNotifyEvent(static_cast<Editor*>(this), method));
  }
  void BindCommand(std::string_view command, const TNotifyEvent& handler);
  /// Enables every control of a command.
  void EnableCommand(std::string_view command, bool enabled);
  bool CommandEnabled(std::string_view command) const;
  /// Sets both file dialogs' filter and default extension to those of the list files.
  void SetStdFilter();
  /// Readies a dialog for a list file, in the folder that this kind of list was last used in.
  void PrepareListDialog(TOpenDialog& dialog) const;
  /// Remembers the folder of a list file, and adds the file to the recent ones.
  void RememberListFile(std::string_view file_name);
  /// Asks whether the list should really be cleared.
  static bool ConfirmClear();

  // The entries

  virtual int EntryCount() const = 0;
  /// The text of a line; those that the editor draws are never shown.
  virtual std::string LineText(int index) const { return std::to_string(index + 1); }
  virtual void DeleteEntry(int index) = 0;
  virtual void MoveEntry(int cur_index, int new_index) = 0;
  virtual void ClearEntries() = 0;
  virtual void SetAllCompressed(bool value) = 0;
  /// Puts the entries of these lines on the clipboard, in their order; with `cut` they leave the list.
  virtual void CopyEntries(std::span<const int> lines, bool cut) = 0;
  /// Inserts what the clipboard holds at the selected line `item_index` (-1 for none), and answers the line to show;
  /// nothing when the clipboard holds nothing of the kind.
  virtual std::optional<int> PasteEntries(int item_index) = 0;
  /// Replaces the working list by that of the file. Raises, and keeps the working list, when the file cannot be read.
  virtual void LoadListFile(std::string_view file_name) = 0;
  virtual void SaveListFile(std::string_view file_name) = 0;
  /// Shows a list that was loaded from a file.
  virtual void ListLoaded() { SetLabels(-1, true); }
  virtual void AddEntry() = 0;
  virtual void EditEntry(int index) = 0;

  /// A drop reads each of its files into one work object, which it frees when it ends.
  virtual void LoadDroppedFile(std::string_view file_name) = 0;
  virtual void AddDroppedFile() = 0;
  virtual void EndDrop() = 0;
  /// Adding a loaded file raised. The editors go on silently, unless they say otherwise.
  virtual void DropFailed(std::string_view /*file_name*/) {}

  /// The line that a command that moves or pastes works at.
  int ItemIndex() const;

 private:
  void ReadyControls();
  void SetMultiSelect(bool value);
  void SetCompressed(bool value);
  void DropHandler(TObject* sender, int count, int x, int y, TStrings& files);

  TVUXListItemClassType kind_;
  std::string kind_key_;
  std::string extension_;
  std::string filter_;
  std::string suffix_;
  TVUXListBox* list_ = nullptr;
  TVUXIniCtrl* ini_ = nullptr;
  TVUXMRUList* mru_ = nullptr;
  TVUXFMDrop* drop_ = nullptr;
};

}  // namespace vux
