#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/FileNames.h>

namespace vux {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

std::size_t NameOffset(std::string_view file_name) {
  const std::size_t delimiter = FindLastDelimiter(file_name, "\\/:");
  return delimiter == kNowhere ? 0 : delimiter + 1;
}

std::size_t ExtensionOffset(std::string_view file_name) {
  const std::size_t dot = file_name.rfind('.');
  return dot != kNowhere && dot >= NameOffset(file_name) ? dot : file_name.size();
}

bool EndsInBackslash(std::string_view path) {
  return !path.empty() && FindLastDelimiter(path, "\\/") == path.size() - 1;
}

}  // namespace

std::string ExtractFilePath(std::string_view file_name) {
  return std::string(file_name.substr(0, NameOffset(file_name)));
}

std::string ExtractFileDir(std::string_view file_name) {
  const std::string path = ExtractFilePath(file_name);
  const std::string folder = ExcludeTrailingBackslash(path);
  const bool is_root = folder.empty() || folder.ends_with(':');
  return is_root ? path : folder;
}

std::string ExtractFileDrive(std::string_view file_name) {
  if (file_name.size() >= 2 && file_name[1] == ':') return std::string(file_name.substr(0, 2));
  if (!file_name.starts_with("\\\\")) return {};
  const std::size_t server_end = file_name.find('\\', 2);
  const std::size_t share_end = server_end == kNowhere ? kNowhere : file_name.find('\\', server_end + 1);
  return std::string(file_name.substr(0, share_end));
}

std::string ExtractFileName(std::string_view file_name) { return std::string(file_name.substr(NameOffset(file_name))); }

std::string ExtractFileExt(std::string_view file_name) {
  return std::string(file_name.substr(ExtensionOffset(file_name)));
}

std::string ChangeFileExt(std::string_view file_name, std::string_view extension) {
  return std::string(file_name.substr(0, ExtensionOffset(file_name))).append(extension);
}

std::string IncludeTrailingBackslash(std::string_view path) {
  return std::string(path).append(EndsInBackslash(path) ? "" : "\\");
}

std::string ExcludeTrailingBackslash(std::string_view path) {
  if (EndsInBackslash(path)) path.remove_suffix(1);
  return std::string(path);
}

}  // namespace vux
