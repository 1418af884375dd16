/*
 * Holds the settings for a file dialog and runs whichever dialog a descendant passes in. The
 * chosen name is returned, not stored, so that each descendant decides what becomes of it.
 */
#include <vux/editlist/browse/VUXCustomFileEdit.h>

#include <vux/platform/graphics/Artwork.h>
#include <vux/platform/graphics/Canvas.h>

#include <vux/editlist/browse/FileGlyphs.xpm>

namespace vux {

void TVUXCustomFileEdit::Describe(TClassBuilder<Self>& type) {
  // These are declared here, and descendants publish them by name through kFileEditProperties.
  type.Declare("Filename", &Self::Filename, &Self::SetFilename).Default("");
  type.Declare("Options", &Self::Options, &Self::SetOptions).Default(TOpenOptions{TOpenOption::ofHideReadOnly});
  type.Declare("Title", &Self::Title, &Self::SetTitle).Default("");
  type.Declare("InitialDir", &Self::InitialDir, &Self::SetInitialDir).Default("");
  type.Declare("Filter", &Self::Filter, &Self::SetFilter).Default("");
  type.Declare("DefaultExt", &Self::DefaultExt, &Self::SetDefaultExt).Default("");
}

void TVUXCustomFileEdit::SetFileGlyph(TFileGlyph glyph) {
  const TBitmap both = LoadArtwork(kFileGlyphs);
  TBitmap half(both.Width() / 2, both.Height(), both.PixelFormat());
  // The picture holds both glyphs side by side. If it is 32 wide, drawing it at -16 brings its
  // right half, the one for saving, into the 16 wide bitmap.
  half.Canvas().Draw(glyph == TFileGlyph::kOpen ? 0 : -half.Width(), 0, both);
  SetBrowseGlyph(half);
}

std::optional<std::string> TVUXCustomFileEdit::AskForFile(TOpenDialog& dialog) {
  if (!FocusForBrowsing()) return std::nullopt;
  const TLifeGuard alive(this);
  // Set on each call, replacing what the caller gave the dialog for these five settings.
  dialog.SetOptions(options_);
  dialog.SetTitle(title_);
  dialog.SetInitialDir(initial_dir_);
  dialog.SetFilter(filter_);
  dialog.SetDefaultExt(default_ext_);
  if (!dialog.Execute() || !alive) return std::nullopt;
  return dialog.FileName();
}

}  // namespace vux
