#pragma once

#include <vux/platform/runtime/MemoryStream.h>
#include <vux/platform/runtime/Win32.h>

#include <optional>

namespace vux {

/// The type of raw data, RT_RCDATA, spelt for the ...A functions whether or not the includer defines UNICODE.
inline const char* const kRcDataResource = MAKEINTRESOURCEA(10);

/// The bytes of a resource, valid while its module is loaded; nothing when there is no such
/// resource. A null `module` is the program. `name` and `type` may be `MAKEINTRESOURCEA` values.
std::optional<std::span<const std::uint8_t>> FindResourceBytes(HMODULE module, const char* name,
                                                               const char* type = kRcDataResource);

/// A read-only stream over a resource. Throws `EResNotFound` when there is no such resource.
class TResourceStream : public TSpanStream {
 public:
  TResourceStream(HMODULE module, const char* name, const char* type = kRcDataResource);
};

}  // namespace vux
