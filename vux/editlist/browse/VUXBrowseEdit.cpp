/*
 * Lets the user pick a folder in the shell's browser and puts the choice into the text.
 */
#include <vux/editlist/browse/VUXBrowseEdit.h>

#include <vux/controls/buttons/VUXButtonBase.h>

namespace vux {

void TVUXBrowseEdit::Describe(TClassBuilder<Self>& type) {
  type.Publish("Path", &Self::Path, &Self::SetPath).Default("");
  type.Publish("Options", &Self::Options, &Self::SetOptions).Default(kDefaultOptions);
  type.Publish("StartFolder", &Self::StartFolder, &Self::SetStartFolder).Default(TVUXSystemFolders::bfoDesktopExpanded);
  type.Publish("StartWithLast", &Self::StartWithLast, &Self::SetStartWithLast).Default(false);
  // Declared with its accessors in TVUXCustomPathEdit, so the name is enough here.
  type.Publish("MinimizeName");
  type.Publish("OnExecute", &Self::OnExecute);
}

void TVUXBrowseEdit::AfterConstruction() {
  Base::AfterConstruction();
  SetBrowseGlyph(VUXGetGlyphKind(TVUXGlyphKind::gkFolder));
}

void TVUXBrowseEdit::DoBrowse() {
  if (!FocusForBrowsing()) return;
  const TLifeGuard alive(this);
  // The owner decides over which form the dialog appears.
  const TOwned<TVUXBrowseDlg> dialog(Create<TVUXBrowseDlg>(Owner()));
  dialog->SetStartFolder(start_folder_);
  dialog->SetOptions(options_);
  // Path gives the full name, so a shortened text does not reach the dialog.
  if (start_with_last_ && !Path().empty()) dialog->SetSelectedFolder(Path());
  // Called after the settings are in place, so a handler can still change them. It may also free
  // the edit or the dialog, hence the checks on both before and after Execute.
  OnExecute(this, dialog.Get());
  if (alive && dialog && dialog->Execute() && alive && dialog) SetText(dialog->SelectedFolder());
}

}  // namespace vux
