/*
 * Holds one graphic of a kind picked at run time from a small table, by class name or by file
 * extension. Assigning, loading and reading from a stream each build and fill a new graphic first
 * and only then adopt it, so an exception on the way leaves the old one in place. Changes inside
 * the held graphic are passed on through the picture's own OnChange.
 */
#include <vux/platform/graphics/Picture.h>

#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/Icon.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Filer.h>
#include <vux/platform/runtime/Stream.h>
#include <vux/platform/runtime/Text.h>

namespace vux {
namespace {

template <class Kind>
std::unique_ptr<TGraphic> Make() {
  return std::make_unique<Kind>();
}

struct TGraphicKind {
  std::string_view class_name;
  std::string_view extension;
  std::unique_ptr<TGraphic> (*make)();
};

// Lookups by file extension compare the dot as well. A kind missing here can be neither assigned,
// loaded nor read.
constexpr TGraphicKind kKinds[] = {
    {"TBitmap", ".bmp", Make<TBitmap>},
    {"TIcon", ".ico", Make<TIcon>},
};

/// An empty graphic of the kind whose `key` is `name`.
std::unique_ptr<TGraphic> MakeGraphic(std::string_view TGraphicKind::*key, std::string_view name) {
  for (const TGraphicKind& kind : kKinds) {
    if (SameText(kind.*key, name)) return kind.make();
  }
  throw EInvalidGraphic("Unknown picture format (" + PrintableText(name) + ")");
}

}  // namespace

void TPicture::Assign(const TPersistent& source) {
  if (const auto* picture = dynamic_cast<const TPicture*>(&source)) return SetGraphic(picture->Graphic());
  if (const auto* graphic = dynamic_cast<const TGraphic*>(&source)) return SetGraphic(graphic);
  Base::Assign(source);
}

void TPicture::AssignTo(TPersistent& dest) const {
  auto* graphic = dynamic_cast<TGraphic*>(&dest);
  if (graphic == nullptr) return Base::AssignTo(dest);
  // An empty picture may have no graphic to assign from, so the destination is cleared instead.
  if (Empty()) return graphic->Clear();
  graphic->Assign(*graphic_);
}

void TPicture::SetGraphic(const TGraphic* value) {
  if (value == nullptr) return Adopt(nullptr);
  std::unique_ptr<TGraphic> copy = MakeGraphic(&TGraphicKind::class_name, value->ClassName());
  // The copy is complete before the old graphic goes, so passing the picture's own graphic works
  // too.
  copy->Assign(*value);
  Adopt(std::move(copy));
}

void TPicture::Adopt(std::unique_ptr<TGraphic> graphic) {
  // Storing comes first, so that a handler already sees the new graphic.
  Hold(std::move(graphic));
  OnChange(this);
}

void TPicture::Hold(std::unique_ptr<TGraphic> graphic) {
  graphic_ = std::move(graphic);
  // The handler is looked up when the graphic changes, so one set on the picture later is still
  // called.
  if (graphic_) graphic_->OnChange = [this](TObject*) { OnChange(this); };
}

template <class Kind>
Kind& TPicture::GraphicAs() {
  if (auto* graphic = dynamic_cast<Kind*>(graphic_.get())) return *graphic;
  // Listeners are told only if visible content is lost. Putting an empty graphic in place of
  // nothing stays silent.
  if (!Empty()) Adopt(nullptr);
  Hold(Make<Kind>());
  return static_cast<Kind&>(*graphic_);
}

TBitmap& TPicture::Bitmap() { return GraphicAs<TBitmap>(); }

TIcon& TPicture::Icon() { return GraphicAs<TIcon>(); }

void TPicture::LoadFromFile(std::string_view file_name) {
  std::unique_ptr<TGraphic> graphic = MakeGraphic(&TGraphicKind::extension, ExtractFileExt(file_name));
  graphic->LoadFromFile(file_name);
  Adopt(std::move(graphic));
}

void TPicture::SaveToFile(std::string_view file_name) const {
  if (!graphic_) throw EInvalidGraphicOperation("There is no picture to save");
  graphic_->SaveToFile(file_name);
}

bool TPicture::Equals(const TPicture& other) const {
  // Two empty pictures are equal even if one holds an empty bitmap and the other no graphic.
  if (Empty() || other.Empty()) return Empty() == other.Empty();
  return graphic_->Equals(*other.graphic_);
}

void TPicture::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  const auto* ancestor = dynamic_cast<const TPicture*>(filer.Ancestor());
  // With an ancestor the data is written only if it differs from the ancestor's, which includes a
  // picture that was emptied. Without one, an empty picture writes nothing.
  filer.DefineBinaryProperty(
      "Data", [this](TStream& stream) { ReadData(stream); }, [this](TStream& stream) { WriteData(stream); },
      ancestor != nullptr ? !Equals(*ancestor) : !Empty());
}

void TPicture::ReadData(TStream& stream) {
  // The name is stored as a length byte and its characters, so "TBitmap" starts with 7. The
  // graphic's own data follows.
  const std::string class_name = stream.ReadString(stream.ReadValue<std::uint8_t>());
  if (class_name.empty()) return Adopt(nullptr);
  std::unique_ptr<TGraphic> graphic = MakeGraphic(&TGraphicKind::class_name, class_name);
  graphic->ReadData(stream);
  Adopt(std::move(graphic));
}

void TPicture::WriteData(TStream& stream) const {
  const std::string_view class_name = graphic_ ? graphic_->ClassName() : "";
  // A length of zero stands for no graphic, and ReadData then stops after this byte.
  stream.WriteValue<std::uint8_t>(static_cast<std::uint8_t>(class_name.size()));
  stream.WriteString(class_name);
  if (graphic_) graphic_->WriteData(stream);
}

}  // namespace vux
