#pragma once

#include <optional>
#include <string>

namespace vux {

/// What stands in a form before a component's properties.
struct TComponentHeader {
  std::string class_name;
  std::string name;
  bool inherited = false;             ///< The component exists already, from an ancestor form.
  bool is_inline = false;             ///< The component is a form of its own, embedded in this one.
  std::optional<int> child_position;  ///< Its place among its parent's children.
};

/// In a binary form the last three are an optional first byte: this mark with the flags in its low half.
namespace component_prefix {
inline constexpr unsigned kMark = 0xF0;
inline constexpr unsigned kInherited = 1;
inline constexpr unsigned kChildPosition = 2;
inline constexpr unsigned kInline = 4;
}  // namespace component_prefix

}  // namespace vux
