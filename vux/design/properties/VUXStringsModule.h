#pragma once

#include <string>
#include <string_view>

namespace vux {

class TComponent;
class TStrings;

/// Edits lines of text in the strings editor. True for OK, and only then are the lines changed. Its Code button
/// answers false and opens the lines in a text module named `module_name` instead, which writes them back itself.
bool VUXCPGetStrings(TStrings& strings, std::string_view module_name);

/// "Form.Component" and the suffix: the name of the text module of a component's lines.
std::string VUXModuleName(const TComponent& root, const TComponent& component, std::string_view suffix);

/// Brings the text module of that name to the front; false when none is open.
bool VUXShowModule(std::string_view module_name);

}  // namespace vux
