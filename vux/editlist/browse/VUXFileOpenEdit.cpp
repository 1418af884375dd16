/*
 * Asks for a file with the system's open dialog and takes the name as text; a cancelled dialog
 * leaves the text alone.
 */
#include <vux/editlist/browse/VUXFileOpenEdit.h>

namespace vux {

void TVUXFileOpenEdit::Describe(TClassBuilder<Self>& type) { type.Publish(kFileEditProperties); }

void TVUXFileOpenEdit::AfterConstruction() {
  Base::AfterConstruction();
  SetFileGlyph(TFileGlyph::kOpen);
}

void TVUXFileOpenEdit::DoBrowse() {
  if (const std::optional<std::string> name = AskForFile(*CreateOwned<TOpenDialog>())) SetText(*name);
}

}  // namespace vux
