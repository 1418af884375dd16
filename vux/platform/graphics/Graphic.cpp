/*
 * Builds comparison, file access and form storage on the virtual stream methods, so that a
 * concrete graphic supplies little more than its own format.
 */
#include <vux/platform/graphics/Graphic.h>

#include <vux/platform/runtime/FileStream.h>
#include <vux/platform/runtime/Filer.h>
#include <vux/platform/runtime/MemoryStream.h>

#include <algorithm>

namespace vux {

bool TGraphic::Equals(const TGraphic& other) const {
  // The cheap checks come first, as the rest writes both graphics out in full.
  if (&ClassType() != &other.ClassType() || Size() != other.Size()) return false;
  TMemoryStream mine;
  TMemoryStream theirs;
  SaveToStream(mine);
  other.SaveToStream(theirs);
  return std::ranges::equal(mine.Bytes(), theirs.Bytes());
}

void TGraphic::LoadFromFile(std::string_view file_name) {
  TFileStream file(file_name, TFileMode::fmOpenRead);
  LoadFromStream(file);
}

void TGraphic::SaveToFile(std::string_view file_name) const {
  TMemoryStream content;  // first, so that a failure here does not cost the old file
  SaveToStream(content);
  content.SaveToFile(file_name);
}

void TGraphic::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  const auto* ancestor = dynamic_cast<const TGraphic*>(filer.Ancestor());
  // A graphic that was emptied while its ancestor has a picture counts as different, so it is
  // stored too, with no bytes in it.
  filer.DefineBinaryProperty(
      "Data", [this](TStream& stream) { ReadData(stream); }, [this](TStream& stream) { WriteData(stream); },
      ancestor != nullptr ? !Equals(*ancestor) : !Empty());
}

}  // namespace vux
