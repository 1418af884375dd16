#include <vux/core/base/VUXConst.h>
#include <vux/core/sysinfo/VUXVersionInfo.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/Win32.h>

#include <cstring>
#include <optional>
#include <vector>

namespace vux {
namespace {

using enum TVUXVersionInfoType;

/// The version resource of a file. Every query fails when the file has none.
class TVersionResource {
 public:
  explicit TVersionResource(const std::string& file_name) : data_(GetFileVersionInfoSizeA(file_name.c_str(), nullptr)) {
    if (!GetFileVersionInfoA(file_name.c_str(), 0, static_cast<DWORD>(data_.size()), data_.data())) data_.clear();
  }

  std::optional<VS_FIXEDFILEINFO> FixedInfo() const { return Record<VS_FIXEDFILEINFO>("\\"); }

  /// The text under `key`, or else that under `fallback_key`.
  std::string Text(const char* key, const char* fallback_key = nullptr) const {
    if (const auto text = Value(StringTablePath() + key)) return std::string(text->substr(0, text->find('\0')));
    return fallback_key != nullptr ? Text(fallback_key) : std::string();
  }

 private:
  struct TTranslation {
    WORD language;
    WORD code_page;
  };

  std::string StringTablePath() const {
    constexpr TTranslation kAmericanLatin1{0x0409, 1252};
    const auto [language, code_page] = Record<TTranslation>("\\VarFileInfo\\Translation").value_or(kAmericanLatin1);
    return "\\StringFileInfo\\" + IntToHex(language, 4) + IntToHex(code_page, 4) + "\\";
  }

  std::optional<std::string_view> Value(const std::string& path) const {
    void* value = nullptr;
    UINT size = 0;
    if (data_.empty() || !VerQueryValueA(data_.data(), path.c_str(), &value, &size)) return std::nullopt;
    return std::string_view(static_cast<const char*>(value), size);
  }

  template <class T>
  std::optional<T> Record(const std::string& path) const {
    const auto bytes = Value(path);
    if (!bytes || bytes->size() < sizeof(T)) return std::nullopt;
    T record;
    std::memcpy(&record, bytes->data(), sizeof record);
    return record;
  }

  std::vector<std::byte> data_;
};

std::string DottedWords(DWORD value) { return IntToStr(HIWORD(value)) + '.' + IntToStr(LOWORD(value)); }

std::string FileVersionText(const TVersionResource& resource, TVUXVersionInfoType kind) {
  const auto info = resource.FixedInfo();
  if (!info) return {};
  const std::string version = DottedWords(info->dwFileVersionMS);
  const std::string build = DottedWords(info->dwFileVersionLS);
  if (kind == viFileVersionFull) return version + '.' + build;
  if (kind == viFileVersionBuild) return version + " (Build " + build + ')';
  return version;
}

}  // namespace

std::string VUXSIVersionInfo(TVUXVersionInfoType kind) {
  const TVersionResource resource(ProgramFileName());
  // Three of the library's keys are not those that resource compilers write; the standard ones back them up.
  switch (kind) {
    case viCompany:
      return resource.Text(IDS_COMPANYNAME);
    case viName:
      return resource.Text(IDS_PRODUCTNAME);
    case viVersion:
      return resource.Text(IDS_PRODUCTVERSION, "ProductVersion");
    case viCopyright:
      return resource.Text(IDS_LEGALCOPYRIGHT, "LegalCopyright");
    case viTrademark:
      return resource.Text(IDS_TRADEMARK, "LegalTrademarks");
    case viDescription:
      return resource.Text(IDS_FILEDESCRIPTION);
    case viComments:
      return resource.Text(IDS_COMMENTS);
    case viFileVersion:
    case viFileVersionFull:
    case viFileVersionBuild:
      return FileVersionText(resource, kind);
  }
  return {};
}

}  // namespace vux
