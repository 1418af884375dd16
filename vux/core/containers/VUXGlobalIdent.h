#pragma once

// The image lists of the global container are on no form, so a form cannot refer to them by name. It stores an ident
// instead, "VUXBML30" or "VUXIML30", in a property of its own beside the ordinary reference.

#include <vux/platform/runtime/FunctionRef.h>

#include <string_view>

namespace vux {

class TFiler;
class TReader;
class TVUXCustomImageList;
class TWriter;

/// Whether `list` is the global bitmap list or the global image list.
bool VUXIsGlobalIdent(const TVUXCustomImageList* list);

/// Writes nothing for any other list.
void VUXWriteGlobalIdent(TWriter& writer, const TVUXCustomImageList* list);

/// Null for an unknown ident.
TVUXCustomImageList* VUXReadGlobalIdent(TReader& reader);

/// Defines the property `name`, which holds the ident of `list` if that has one.
void DefineGlobalIdent(TFiler& filer, std::string_view name, const TVUXCustomImageList* list,
                       TFunctionRef<void(TVUXCustomImageList*)> set_list);

}  // namespace vux
