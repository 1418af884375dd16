#pragma once

// Opening web and mail addresses with the user's own programs.

#include <vux/platform/runtime/Event.h>
#include <vux/platform/runtime/Win32.h>

#include <string>
#include <string_view>

namespace vux {

/// Hands an address, a document or a program to the shell. False if that cannot open it.
bool VUXOpenLink(const std::string& link, HWND owner = nullptr);

/// Starts a mail to `address`, which may already begin with "mailto:". An empty subject is left out.
void VUXMailTo(std::string_view address, std::string_view subject);

/// Opens `url`. Unless `as_is` is set, it is taken for a web address whatever it looks like, so it cannot start a
/// program: "http://" goes in front unless it begins with that or with "https://".
void VUXJumpTo(std::string_view url, bool as_is);

/// While this is assigned, these routines hand their links to it instead of the shell. Meant for tests.
TEvent<void(const std::string& link)>& VUXLinkOpener();

}  // namespace vux
