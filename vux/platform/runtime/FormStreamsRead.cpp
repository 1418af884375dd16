#include <vux/platform/runtime/FormReader.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/ResourceStream.h>

namespace vux {

void ReadComponent(TStream& stream, TComponent& root) { TFormReader(stream).ReadRootComponent(root); }

TOwned<TComponent> ReadComponent(TStream& stream) { return TFormReader(stream).CreateRootComponent(nullptr); }

void ReadComponentRes(std::string_view resource_name, TComponent& root, HMODULE module) {
  TResourceStream resource(module, std::string(resource_name).c_str());
  ReadComponent(resource, root);
}

}  // namespace vux
