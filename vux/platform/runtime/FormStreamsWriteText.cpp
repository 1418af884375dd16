#include <vux/platform/runtime/FormConversion.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/MemoryStream.h>

namespace vux {

std::string ComponentToText(TComponent& root) {
  TMemoryStream binary;
  WriteComponent(binary, root);
  binary.SetPosition(0);
  return ObjectBinaryToText(binary);
}

}  // namespace vux
