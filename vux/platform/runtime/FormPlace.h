#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vux {

/// The binary form from `offset` on was made from the text on `line`.
struct TLineMark {
  std::int64_t offset;
  int line;
};

/// Where in a form something is being read, for error messages.
struct TFormPlace {
  std::string component;  ///< Its name, or its class where it has no name.
  std::string property;   ///< Empty between properties.
  int line = 0;           ///< In the text form; 0 for a binary one.

  /// "Error reading Button1.Font.Size on line 12: " and the problem, less the parts that are not known.
  std::string Describe(std::string_view problem) const;
};

}  // namespace vux
