#pragma once

#include <vux/design/services/VUXEditorDialog.h>
#include <vux/design/texts/VUXLineSearch.h>

#include <span>
#include <string>

namespace vux {

class TFindDialog;
class TMemo;
class TStrings;

/// Edits lines of text. The modal result mrYes asks the caller to open them in the code editor.
class TVUXFrmStringEditor : public TVUXEditorDialog {
  VUX_CLASS(TVUXFrmStringEditor, TVUXEditorDialog);

 public:
  TVUXFrmStringEditor();

  TStrings& Lines() const;
  /// Also moves the tools up to the remaining buttons.
  void HideCodeButton();

 protected:
  void AfterConstruction() override;

 private:
  TMemo& Memo() const;
  void LoadGlyphs();
  void ShowPosition();
  void LoadFile();
  void SaveFile();
  void Print();
  void Cut();
  void Copy();
  void Paste();
  void SelectAll();
  void StartSearch();
  void StartReplace();
  void ShowInfo();
  void FindNext(const TFindDialog& dialog);
  void Replace();
  void Select(std::span<const std::string> lines, TVUXTextPlace place, int length);

  TVUXLineSearch search_;
};

}  // namespace vux
