#pragma once

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Filer.h>
#include <vux/platform/runtime/Reader.h>
#include <vux/platform/runtime/Writer.h>

namespace vux {

/// For the DefineProperties of an owner that starts a part with another value than the part's class declares as its
/// default. That default would be left out of a form and so be lost; this writes it. `path` names the part's
/// property, as in "Back.Style", which also does the reading.
template <NamedEnum E>
void VUXKeepPartDefault(TFiler& filer, std::string_view path, E value, E declared_default) {
  // An inherited form is compared with its ancestor, not with defaults.
  filer.DefineProperty(
      path, [](TReader& reader) { reader.SkipValue(); },
      [value](TWriter& writer) { writer.WriteIdent(EnumName(value)); },
      value == declared_default && filer.Ancestor() == nullptr);
}

}  // namespace vux
