/*
 * Reads and writes form files, as text or binary, and keeps the name of the root's class, which
 * the designer's own form cannot carry. Reading loads the components into the given root and then
 * goes through the file again for the class; writing puts that class into the heading before the
 * text is stored or converted. The result goes to a draft file first, which then takes the place
 * of the old one.
 */
#include <designer/FormFile.h>

#include <vux/platform/runtime/FileStream.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/FormConversion.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/MemoryStream.h>
#include <vux/platform/runtime/Text.h>

#include <algorithm>

namespace vux::designer {
namespace {

/// The class in the heading of a text form: "object Main: TMainForm".
std::string_view RootClassIn(std::string_view text) {
  text = text.substr(0, text.find_first_of("\r\n"));
  // The last word of the first line. Without a space, `npos + 1` is 0 and the whole line is
  // returned.
  return text.substr(text.find_last_of(' ') + 1);
}

std::string RootClassOf(TMemoryStream& file) {
  file.SetPosition(0);
  if (SeekBinaryForm(file)) return std::string(RootClassIn(ObjectBinaryToText(file)));
  TMemoryStream binary;  // a text written by hand may be laid out in any way
  ObjectTextToBinary(file.ReadString(file.Remaining()), binary);
  // Goes one level deep, as `binary` now holds the binary form. Its conversion back to text gives
  // the regular heading that `RootClassIn` needs.
  return RootClassOf(binary);
}

// For "Main.form" it tries "Main.form.1.tmp", then "Main.form.2.tmp". Being in the same folder,
// the draft can be renamed without a copy to another volume.
std::string UnusedFileName(std::string_view beside) {
  for (int number = 1;; ++number) {
    std::string name = Format("%s.%d.tmp", beside, number);
    if (!FileExists(name)) return name;
  }
}

void ReplaceFileWith(const std::string& file_name, const TMemoryStream& contents) {
  const std::string draft = UnusedFileName(file_name);
  // Runs on failure too. After a successful move the draft no longer exists under this name.
  const TScopeExit tidy_up([&] { DeleteFile(draft); });
  contents.SaveToFile(draft);
  if (!MoveFileExA(draft.c_str(), file_name.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    throw EFCreateError(Format(SFCreateError, file_name));
  }
}

}  // namespace

TFormFileInfo ReadFormFile(std::string_view file_name, TComponent& root) {
  TMemoryStream file;
  // Outside the `try`, so an error in opening the file keeps its own message.
  file.LoadFromFile(file_name);
  try {
    const TFormFormat format = SeekBinaryForm(file) ? TFormFormat::kBinary : TFormFormat::kText;
    file.SetPosition(0);
    LoadComponent(file, root);
    return {RootClassOf(file), format};
  } catch (const Exception& error) {
    throw EReadError(Format("The form in %s cannot be read.\n\n%s", file_name, error.Message()));
  }
}

void WriteFormFile(std::string_view file_name, TComponent& root, const TFormFileInfo& info) {
  std::string text = ComponentToText(root);
  const std::string_view stand_in = RootClassIn(text);
  // `stand_in` points into `text`; its offset is worked out before the replacement, and the view
  // must not be used afterwards.
  text.replace(stand_in.data() - text.data(), stand_in.size(), info.class_name);

  TMemoryStream contents;
  if (info.format == TFormFormat::kBinary) {
    ObjectTextToBinary(text, contents);
  } else {
    contents.WriteString(text);
  }
  ReplaceFileWith(std::string(file_name), contents);
}

}  // namespace vux::designer
