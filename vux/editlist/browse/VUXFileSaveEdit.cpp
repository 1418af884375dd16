/*
 * Asks for a name to save under and can keep its folder apart from the text.
 */
#include <vux/editlist/browse/VUXFileSaveEdit.h>

#include <vux/platform/runtime/FileNames.h>

namespace vux {

void TVUXFileSaveEdit::Describe(TClassBuilder<Self>& type) { type.Publish(kFileEditProperties); }

void TVUXFileSaveEdit::AfterConstruction() {
  Base::AfterConstruction();
  SetFileGlyph(TFileGlyph::kSave);
}

void TVUXFileSaveEdit::SetFile(std::string_view name) {
  const std::string folder = ExtractFilePath(name);
  // With ShowNameOnly, "C:\Docs\a.txt" stores "C:\Docs\" and shows "a.txt"; a later "b.txt" leaves
  // that folder in place.
  if (!folder.empty() || !show_name_only_) folder_ = folder;
  SetFilename(show_name_only_ ? ExtractFileName(name) : std::string(name));
}

std::string TVUXFileSaveEdit::GetFilePath() const { return show_name_only_ ? folder_ : ExtractFilePath(Filename()); }

void TVUXFileSaveEdit::DoBrowse() {
  if (const std::optional<std::string> name = AskForFile(*CreateOwned<TSaveDialog>())) SetFile(*name);
}

void TVUXFileSaveEdit::GetCommandKey(WORD& key, TShiftState shift) {
  const TLifeGuard alive(this);
  Base::GetCommandKey(key, shift);
  // The base sees the key first and may change it or free the edit, so both are checked
  // afterwards.
  if (alive && key == VK_RETURN) SetFile(Filename());
}

}  // namespace vux
