#include <vux/platform/runtime/Text.h>
#include <vux/platform/runtime/TypeInfo.h>

namespace vux {
namespace {

bool IsSpelled(const TTypeInfo& type) { return IsOneOf(type.kind, TTypeKind::tkEnumeration, TTypeKind::tkSet); }

}  // namespace

std::string_view TTypeInfo::NameOf(std::int64_t value) const {
  if (IsSpelled(*this)) return value >= min && value <= max ? spelling.NameAt(static_cast<int>(value)) : "";
  for (const TIdentEntry& entry : idents) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

std::optional<std::int64_t> TTypeInfo::ValueOf(std::string_view ident) const {
  if (IsSpelled(*this)) {
    for (int ordinal = 0; ordinal <= max; ++ordinal) {
      if (SameText(spelling.NameAt(ordinal), ident)) return ordinal;
    }
  }
  for (const TIdentEntry& entry : idents) {
    if (SameText(entry.name, ident)) return entry.value;
  }
  return std::nullopt;
}

}  // namespace vux
