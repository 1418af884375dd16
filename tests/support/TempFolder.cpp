/*
 * Gives a test its own folder under the system's temporary directory and reads and writes files
 * there as raw bytes. Failures are reported as test failures and do not stop the test.
 */
#include <tests/support/TempFolder.h>

#include <gtest/gtest.h>
#include <vux/platform/runtime/Win32.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vux::test {

TTempFolder::TTempFolder() {
  static int count = 0;
  // The process id keeps test programs that run side by side apart, the counter the folders of one
  // program: "vux4120-1", then "vux4120-2".
  const std::string name = "vux" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count);
  path_ = (std::filesystem::temp_directory_path() / name).string();
  EXPECT_TRUE(CreateDirectoryA(path_.c_str(), nullptr)) << "cannot make " << path_;
}

TTempFolder::~TTempFolder() {
  std::error_code ignored;
  // The overload with an error code does not throw on a file that cannot be removed; a destructor
  // must not.
  std::filesystem::remove_all(path_, ignored);
}

std::string TTempFolder::Path(std::string_view name) const { return path_ + '\\' + std::string(name); }

std::string TTempFolder::Write(std::string_view name, std::string_view content) const {
  const std::string path = Path(name);
  std::filesystem::create_directories(path.substr(0, path.rfind('\\')));
  // The stream is a temporary, so the file is closed and complete before its name is returned.
  // Binary mode keeps "\r\n" as it is.
  EXPECT_TRUE(std::ofstream(path, std::ios::binary) << content) << "cannot write " << path;
  return path;
}

std::string TTempFolder::Read(std::string_view name) const {
  std::ifstream file(Path(name), std::ios::binary);
  EXPECT_TRUE(file) << "cannot read " << Path(name);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace vux::test
