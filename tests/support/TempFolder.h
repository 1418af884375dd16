#pragma once

#include <string>
#include <string_view>

namespace vux::test {

/// A new, empty folder that is removed, with all in it, when the object goes.
class TTempFolder {
 public:
  TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;
  ~TTempFolder();

  /// Without a closing backslash.
  const std::string& Path() const { return path_; }
  /// The full name of a file in the folder.
  std::string Path(std::string_view name) const;

  /// Makes a file, and the folders that its name leads through, and returns its full name.
  std::string Write(std::string_view name, std::string_view content) const;
  std::string Read(std::string_view name) const;

 private:
  std::string path_;
};

}  // namespace vux::test
