#pragma once

// Coded lists: values joined by a separator and addressed by field index, from 0. There is no quoting, so a value
// cannot contain the separator.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vux {

class TStrings;

/// The part before the first separator; all of `text` when there is none.
std::string VUXGetFirstString(std::string_view text, char separator);

/// At most 255 characters after the first separator; all of `text` when there is none.
std::string VUXGetSecondString(std::string_view text, char separator);

std::string VUXCodeString(std::initializer_list<std::string_view> items, char separator);
std::string VUXCodeString(std::span<const std::string> items, char separator);
std::string VUXCodeInt(std::initializer_list<int> values, char separator);
std::string VUXCodeInt(std::span<const int> values, char separator);

/// The number of fields: none in an empty text, otherwise one more than there are separators.
int VUXGetCodedCount(std::string_view text, char separator);

/// The field at `index`; empty when there is no such field.
std::string VUXGetCodedString(std::string_view text, char separator, int index);

/// The field at `index` as a number, or -1 when it is empty. Throws EConvertError when it is not a number.
int VUXGetCodedInt(std::string_view text, char separator, int index);

/// Replaces the field at `index`, first adding empty fields when there are too few. Ignores a negative index.
void VUXSetCodedString(std::string& text, std::string_view value, char separator, int index);

/// The parts of `text` between separators, as views into it. Empty parts are kept, except one at the very end.
std::vector<std::string_view> VUXSplit(std::string_view text, char separator);

/// Replaces the lines of `list` by the parts that VUXSplit finds. An empty text leaves the list as it is.
void VUXParseToStrList(std::string_view text, char separator, TStrings& list);

}  // namespace vux
