#pragma once

#include <vux/platform/runtime/Filer.h>
#include <vux/platform/runtime/Reader.h>
#include <vux/platform/runtime/TypeInfo.h>
#include <vux/platform/runtime/Writer.h>

#include <type_traits>

namespace vux {

/// For the DefineProperties of an owner that starts a part with another value than the part's class declares as its
/// default. That default would be left out of a form and so be lost; this writes it. `path` names the part's
/// property, as in "Back.Style", which also does the reading.
template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
void VUXKeepPartDefault(TFiler& filer, std::string_view path, T value, T declared_default) {
  const auto write = [value](TWriter& writer) {
    const auto number = static_cast<std::int64_t>(value);
    const std::string_view ident = TypeOf<T>().NameOf(number);
    ident.empty() ? writer.WriteInteger(number) : writer.WriteIdent(ident);
  };
  // An inherited form is compared with its ancestor, not with defaults.
  filer.DefineProperty(
      path, [](TReader& reader) { reader.SkipValue(); }, write,
      value == declared_default && filer.Ancestor() == nullptr);
}

}  // namespace vux
