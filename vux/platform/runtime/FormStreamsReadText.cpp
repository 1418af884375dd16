#include <vux/platform/runtime/FormConversion.h>
#include <vux/platform/runtime/FormReader.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/ResourceStream.h>

namespace vux {

namespace {

/// Hands `read` a reader on the binary form of `text`.
template <class Read>
auto WithTextReader(std::string_view text, Read read) {
  TMemoryStream binary;
  const std::vector<TLineMark> lines = ObjectTextToBinary(text, binary);
  binary.SetPosition(0);
  TFormReader reader(binary, lines);
  return read(reader);
}

}  // namespace

void ReadComponentText(std::string_view text, TComponent& root) {
  WithTextReader(text, [&root](TFormReader& reader) { reader.ReadRootComponent(root); });
}

TOwned<TComponent> ReadComponentText(std::string_view text) {
  return WithTextReader(text, [](TFormReader& reader) { return reader.CreateRootComponent(nullptr); });
}

void LoadComponent(TStream& stream, TComponent& root) {
  if (SeekBinaryForm(stream)) return ReadComponent(stream, root);
  ReadComponentText(stream.ReadString(stream.Remaining()), root);
}

TOwned<TComponent> LoadComponent(TStream& stream) {
  return SeekBinaryForm(stream) ? ReadComponent(stream) : ReadComponentText(stream.ReadString(stream.Remaining()));
}

void LoadComponentRes(std::string_view resource_name, TComponent& root, HMODULE module) {
  TResourceStream resource(module, std::string(resource_name).c_str());
  LoadComponent(resource, root);
}

}  // namespace vux
