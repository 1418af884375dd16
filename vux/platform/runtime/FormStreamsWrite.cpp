#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/FormWriter.h>

namespace vux {

void WriteComponent(TStream& stream, TComponent& root) { TFormWriter(stream).WriteRootComponent(root); }

}  // namespace vux
