#pragma once

#include <vux/platform/runtime/MemoryStream.h>
#include <vux/platform/runtime/Win32.h>

#include <optional>

namespace vux {

/// The bytes of a resource, valid while its module is loaded; nothing when there is no such
/// resource. A null `module` is the program. `name` and `type` may be `MAKEINTRESOURCEA` values.
std::optional<std::span<const std::uint8_t>> FindResourceBytes(HMODULE module, const char* name,
                                                               const char* type = RT_RCDATA);

/// A read-only stream over a resource. Throws `EResNotFound` when there is no such resource.
class TResourceStream : public TSpanStream {
 public:
  TResourceStream(HMODULE module, const char* name, const char* type = RT_RCDATA);
};

}  // namespace vux
