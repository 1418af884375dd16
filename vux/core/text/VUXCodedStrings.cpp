#include <vux/core/text/VUXCodedStrings.h>
#include <vux/core/text/VUXStrings.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Strings.h>

#include <functional>

namespace vux {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;
constexpr std::size_t kMaxSecondStringLength = 255;

template <class Range, class ToText = std::identity>
std::string Join(const Range& items, char separator, ToText to_text = {}) {
  std::string text;
  for (const auto& item : items) {
    text += to_text(item);
    text += separator;
  }
  if (!text.empty()) text.pop_back();
  return text;
}

/// The offset at which the field begins, or kNotFound.
std::size_t FieldStart(std::string_view text, char separator, int index) {
  if (index < 0) return kNotFound;
  std::size_t start = 0;
  for (; index > 0; --index) {
    const std::size_t found = text.find(separator, start);
    if (found == kNotFound) return kNotFound;
    start = found + 1;
  }
  return start;
}

std::string_view FieldAt(std::string_view text, char separator, std::size_t start) {
  text.remove_prefix(start);
  return text.substr(0, text.find(separator));
}

}  // namespace

std::string VUXGetFirstString(std::string_view text, char separator) { return VUXGetCodedString(text, separator, 0); }

std::string VUXGetSecondString(std::string_view text, char separator) {
  const std::size_t start = FieldStart(text, separator, 1);
  return std::string(start == kNotFound ? text : text.substr(start, kMaxSecondStringLength));
}

std::string VUXCodeString(std::initializer_list<std::string_view> items, char separator) {
  return Join(items, separator);
}

std::string VUXCodeString(std::span<const std::string> items, char separator) { return Join(items, separator); }

std::string VUXCodeInt(std::initializer_list<int> values, char separator) {
  return VUXCodeInt(std::span(values), separator);
}

std::string VUXCodeInt(std::span<const int> values, char separator) {
  return Join(values, separator, [](int value) { return std::to_string(value); });
}

int VUXGetCodedCount(std::string_view text, char separator) { return text.empty() ? 0 : VUXCount(text, separator) + 1; }

std::string VUXGetCodedString(std::string_view text, char separator, int index) {
  const std::size_t start = FieldStart(text, separator, index);
  return start == kNotFound ? std::string() : std::string(FieldAt(text, separator, start));
}

int VUXGetCodedInt(std::string_view text, char separator, int index) {
  const std::string field = VUXGetCodedString(text, separator, index);
  return field.empty() ? -1 : StrToInt(field);
}

void VUXSetCodedString(std::string& text, std::string_view value, char separator, int index) {
  if (index < 0) return;
  std::string padded = text + VUXFillString(index - VUXCount(text, separator), separator);  // `value` may view `text`
  const std::size_t start = FieldStart(padded, separator, index);
  padded.replace(start, FieldAt(padded, separator, start).size(), value);
  text = std::move(padded);
}

std::vector<std::string_view> VUXSplit(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0; start < text.size(); start += parts.back().size() + 1) {
    parts.push_back(FieldAt(text, separator, start));
  }
  return parts;
}

void VUXParseToStrList(std::string_view text, char separator, TStrings& list) {
  if (text.empty()) return;
  const std::string kept(text);  // `text` may view a line of `list`
  list.Clear();
  for (const std::string_view part : VUXSplit(kept, separator)) list.Add(part);
}

}  // namespace vux
