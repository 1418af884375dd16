#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/ResourceStream.h>

namespace vux {
namespace {

std::span<const std::uint8_t> RequireResource(HMODULE module, const char* name, const char* type) {
  if (const auto bytes = FindResourceBytes(module, name, type)) return *bytes;
  const std::string shown = IS_INTRESOURCE(name) ? std::to_string(reinterpret_cast<std::uintptr_t>(name)) : name;
  throw EResNotFound("Resource " + shown + " not found");
}

}  // namespace

std::optional<std::span<const std::uint8_t>> FindResourceBytes(HMODULE module, const char* name, const char* type) {
  const HRSRC resource = FindResourceA(module, name, type);
  const HGLOBAL data = resource ? LoadResource(module, resource) : nullptr;
  if (!data) return std::nullopt;
  return std::span(static_cast<const std::uint8_t*>(LockResource(data)), SizeofResource(module, resource));
}

TResourceStream::TResourceStream(HMODULE module, const char* name, const char* type)
    : TSpanStream(RequireResource(module, name, type)) {}

}  // namespace vux
