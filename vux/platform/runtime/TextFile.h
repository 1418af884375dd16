#pragma once

#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/FileStream.h>

namespace vux {

struct EInOutError : Exception {
  using Exception::Exception;
};

/// A text file that is open for writing lines.
class TTextFile {
 public:
  enum class TStart { kEmpty, kAtEnd };

  /// Makes the file when it is missing. Raises EFCreateError or EFOpenError.
  TTextFile(std::string_view file_name, TStart start);

  /// These raise EInOutError.
  void Write(std::string_view text);
  /// Ends the line with CR LF.
  void WriteLn(std::string_view text = {});

 private:
  TFileStream file_;
};

}  // namespace vux
