#pragma once

#include <vux/platform/runtime/Component.h>
#include <vux/platform/runtime/Win32.h>

#include <string>
#include <string_view>

// Saving and loading a component with all that is stored inside it. TFormReader and TFormWriter state the rules and
// the errors. The reading and the writing of each form are linked apart: a program carries only what it calls.

namespace vux {

class TStream;

// The binary form. The stream is used from its position and left behind the form.

void WriteComponent(TStream& stream, TComponent& root);
void ReadComponent(TStream& stream, TComponent& root);

/// Makes the root too, of the registered class that the form names.
TOwned<TComponent> ReadComponent(TStream& stream);

/// From an RCDATA resource of `module`, or of the program. Raises EResNotFound.
void ReadComponentRes(std::string_view resource_name, TComponent& root, HMODULE module = nullptr);

// The text form.

std::string ComponentToText(TComponent& root);
void ReadComponentText(std::string_view text, TComponent& root);
TOwned<TComponent> ReadComponentText(std::string_view text);

// Either form, told by its first bytes. The binary one may follow a resource header, as in a form file; the text one
// is all the rest of the stream.

void LoadComponent(TStream& stream, TComponent& root);
TOwned<TComponent> LoadComponent(TStream& stream);
void LoadComponentRes(std::string_view resource_name, TComponent& root, HMODULE module = nullptr);

}  // namespace vux
