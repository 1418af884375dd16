#pragma once

#include <vux/platform/runtime/Component.h>

#include <string>
#include <string_view>

namespace vux::designer {

enum class TFormFormat { kText, kBinary };

/// What a form file says beside its components.
struct TFormFileInfo {
  /// The root's class. It belongs to the program that loads the form; the designer has a plain form in its place.
  std::string class_name;
  TFormFormat format = TFormFormat::kText;
};

/// Raises an Exception that names the file and says what is wrong with it.
TFormFileInfo ReadFormFile(std::string_view file_name, TComponent& root);

/// An existing file is replaced only once the new one is complete.
void WriteFormFile(std::string_view file_name, TComponent& root, const TFormFileInfo& info);

}  // namespace vux::designer
