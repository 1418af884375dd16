#include <vux/core/application/VUXApplication.h>
#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/core/storage/VUXObjectProperties.h>
#include <vux/core/storage/VUXRegIniFile.h>
#include <vux/core/storage/VUXScrambledValue.h>
#include <vux/core/sysinfo/VUXUserInfo.h>
#include <vux/core/text/VUXConversions.h>
#include <vux/core/text/VUXStrings.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/Strings.h>

#include <algorithm>

namespace vux {
namespace {

constexpr std::string_view kIniExtension = ".INI";
constexpr std::uint8_t kLetterCount = 26;

}  // namespace

HKEY VUXGetRootKey(TVUXRegRootKey key) {
  const HKEY roots[kEnumCount<TVUXRegRootKey>] = {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER,   HKEY_LOCAL_MACHINE,
                                                  HKEY_USERS,        HKEY_CURRENT_CONFIG, HKEY_DYN_DATA};
  return Ord(key) < std::ssize(roots) ? roots[Ord(key)] : nullptr;
}

void TVUXIniCtrl::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("AlphaCounter", &Self::AlphaCounter, &Self::SetAlphaCounter).Default(false);
  type.Publish("Common", &Self::Common, &Self::SetCommon).Default(true);
  type.Publish("IniFile", &Self::IniFile, &Self::SetIniFile).Default("");
  type.Publish("IniPrefix", &Self::IniPrefix, &Self::SetIniPrefix).Default(TVUXPathPrefix::ppWindows);
  type.Publish("MaxEntries", &Self::MaxEntries, &Self::SetMaxEntries).Default(kDefaultMaxEntries);
  type.Publish("NetUser", &Self::NetUser, &Self::SetNetUser).Default(false);
  type.Publish("User", &Self::User, &Self::SetUser).Default("");
  type.Publish("RegPath", &Self::RegPath, &Self::SetRegPath).Default("");
  type.Publish("RegRoot", &Self::RegRoot, &Self::SetRegRoot).Default(TVUXRegRootKey::rpCurrentUser);
  type.Publish("Target", &Self::Target, &Self::SetTarget).Default(TVUXIniTarget::itAuto);
  type.Publish("EncKey", &Self::EncKey, &Self::SetEncKey).Default(kDefaultEncKey);
  type.Publish("Encoded", &Self::Encoded, &Self::SetEncoded).Default(false);
}

// Where the settings are

void TVUXIniCtrl::SetIniFile(std::string_view value) {
  const bool complete = value.empty() || !ExtractFileExt(value).empty();
  ini_file_ = complete ? std::string(value) : ChangeFileExt(value, kIniExtension);
}

std::string TVUXIniCtrl::GetIniName() {
  if (ini_file_.empty()) ini_file_ = ChangeFileExt(ProgramFileName(), kIniExtension);
  if (ini_prefix_ == TVUXPathPrefix::ppFixed) return ini_file_;
  return VUXCreatePathPrefix(ini_prefix_, true) + ExtractFileName(ini_file_);
}

std::string TVUXIniCtrl::GetRegPath() const {
  return VUXEmpty(reg_path_) ? VUXApplication().GetDefaultRegPath() : VUXSlashAdd(reg_path_);
}

std::unique_ptr<TCustomIniFile> TVUXIniCtrl::Open(TAccess access) {
  if (!UsesRegistry()) return std::make_unique<TIniFile>(GetIniName());
  return std::make_unique<TVUXRegIniFile>(VUXGetRootKey(reg_root_), access == TAccess::kRead, GetRegPath());
}

std::unique_ptr<TCustomIniFile> TVUXIniCtrl::OpenForObject(TAccess access) {
  if (!UsesRegistry()) return Open(access);
  return std::make_unique<TRegistryIniFile>(GetRegPath(), VUXGetRootKey(reg_root_), access == TAccess::kRead);
}

// Sections

void TVUXIniCtrl::SetNetUser(bool value) {
  if (vux::StoreIfChanged(net_user_, value) && value) user_ = GetNetUserName();
}

std::string TVUXIniCtrl::GetNetUserName() const { return VUXSIUserName(); }

std::string TVUXIniCtrl::GetSectionName(std::string_view section) {
  if (VUXEmpty(section)) {
    // Only the registry has a section without a name.
    const bool usable = section_ && (UsesRegistry() || !section_->empty());
    return usable ? *section_ : std::string(IDS_COMMON);
  }
  std::string name(section);
  if (UsesRegistry()) {
    if (section == IDS_ROOT) name.clear();
  } else if (!common_) {
    name += "." + (net_user_ ? GetNetUserName() : user_);
  }
  section_ = name;
  return name;
}

// Single values

std::string TVUXIniCtrl::ToStored(std::string_view value) const {
  return encoded_ ? VUXScrambleValue(value, enc_key_) : std::string(value);
}

std::string TVUXIniCtrl::FromStored(std::string_view stored) const {
  return encoded_ ? VUXUnscrambleValue(stored, enc_key_) : std::string(stored);
}

std::string TVUXIniCtrl::ReadString(std::string_view section, std::string_view ident, std::string_view fallback) {
  const auto stored = Open(TAccess::kRead)->Find(GetSectionName(section), ident);
  return stored ? FromStored(*stored) : std::string(fallback);
}

void TVUXIniCtrl::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
  Open(TAccess::kWrite)->WriteString(GetSectionName(section), ident, ToStored(value));
}

int TVUXIniCtrl::ReadInteger(std::string_view section, std::string_view ident, int fallback) {
  return Open(TAccess::kRead)->ReadInteger(GetSectionName(section), ident, fallback);
}

void TVUXIniCtrl::WriteInteger(std::string_view section, std::string_view ident, int value) {
  Open(TAccess::kWrite)->WriteInteger(GetSectionName(section), ident, value);
}

bool TVUXIniCtrl::ReadBool(std::string_view section, std::string_view ident, bool fallback) {
  return Open(TAccess::kRead)->ReadBool(GetSectionName(section), ident, fallback);
}

void TVUXIniCtrl::WriteBool(std::string_view section, std::string_view ident, bool value) {
  Open(TAccess::kWrite)->WriteBool(GetSectionName(section), ident, value);
}

double TVUXIniCtrl::ReadFloat(std::string_view section, std::string_view ident, double fallback) {
  return StrToFloat(ReadString(section, ident, FloatToStr(fallback)));
}

void TVUXIniCtrl::WriteFloat(std::string_view section, std::string_view ident, double value) {
  WriteString(section, ident, FloatToStr(value));
}

TDateTime TVUXIniCtrl::ReadDate(std::string_view section, std::string_view ident, TDateTime fallback) {
  return StrToDate(ReadString(section, ident, DateToStr(fallback)));
}

void TVUXIniCtrl::WriteDate(std::string_view section, std::string_view ident, TDateTime value) {
  WriteString(section, ident, DateToStr(value));
}

TDateTime TVUXIniCtrl::ReadTime(std::string_view section, std::string_view ident, TDateTime fallback) {
  return StrToTime(ReadString(section, ident, TimeToStr(fallback)));
}

void TVUXIniCtrl::WriteTime(std::string_view section, std::string_view ident, TDateTime value) {
  WriteString(section, ident, TimeToStr(value));
}

TDateTime TVUXIniCtrl::ReadDateTime(std::string_view section, std::string_view ident, TDateTime fallback) {
  return StrToDateTime(ReadString(section, ident, DateTimeToStr(fallback)));
}

void TVUXIniCtrl::WriteDateTime(std::string_view section, std::string_view ident, TDateTime value) {
  WriteString(section, ident, DateTimeToStr(value));
}

TColor TVUXIniCtrl::ReadColor(std::string_view section, std::string_view ident, TColor fallback) {
  return StringToColor(ReadString(section, ident, ColorToString(fallback)));
}

void TVUXIniCtrl::WriteColor(std::string_view section, std::string_view ident, TColor value) {
  WriteString(section, ident, ColorToString(value));
}

TPoint TVUXIniCtrl::ReadPoint(std::string_view section, std::string_view ident, TPoint fallback) {
  return VUXStringToPoint(ReadString(section, ident, VUXPointToString(fallback)));
}

void TVUXIniCtrl::WritePoint(std::string_view section, std::string_view ident, TPoint value) {
  WriteString(section, ident, VUXPointToString(value));
}

TRect TVUXIniCtrl::ReadRect(std::string_view section, std::string_view ident, const TRect& fallback) {
  return VUXStringToRect(ReadString(section, ident, VUXRectToString(fallback)));
}

void TVUXIniCtrl::WriteRect(std::string_view section, std::string_view ident, const TRect& value) {
  WriteString(section, ident, VUXRectToString(value));
}

bool TVUXIniCtrl::ReadFont(std::string_view section, std::string_view ident, TFont& font) {
  const std::string text = ReadString(section, ident, {});
  if (text.empty()) return false;
  VUXStringToFont(text, font);
  return true;
}

void TVUXIniCtrl::WriteFont(std::string_view section, std::string_view ident, const TFont& font) {
  WriteString(section, ident, VUXFontToString(font));
}

// Lists

void TVUXIniCtrl::SetAlphaCounter(bool value) {
  alpha_counter_ = value;
  max_entries_ = LineLimit(max_entries_);
}

void TVUXIniCtrl::SetMaxEntries(std::uint8_t value) {
  if (value == LineLimit(value)) max_entries_ = value;
}

std::uint8_t TVUXIniCtrl::LineLimit(std::uint8_t count) const {
  return alpha_counter_ ? std::min(count, kLetterCount) : count;
}

std::string TVUXIniCtrl::GetCounterIdent(int index) const {
  return alpha_counter_ ? std::string(1, static_cast<char>('A' + index)) : IntToStr(index);
}

void TVUXIniCtrl::ReadStrings(std::string_view section, std::string_view ident, TStrings& strings) {
  ReadStringsExt(section, ident, strings, max_entries_);
}

void TVUXIniCtrl::ReadStringsExt(std::string_view section, std::string_view ident, TStrings& strings,
                                 std::uint8_t count) {
  const auto storage = Open(TAccess::kRead);
  const std::string name = GetSectionName(section);
  const TUpdateScope update(strings);
  strings.Clear();
  for (int i = 0; i < LineLimit(count); ++i) {
    const std::string stored = storage->ReadString(name, std::string(ident) + GetCounterIdent(i), {});
    if (stored.empty()) break;
    strings.Add(FromStored(stored));
  }
}

void TVUXIniCtrl::WriteStrings(std::string_view section, std::string_view ident, const TStrings& strings) {
  WriteStringsExt(section, ident, strings, max_entries_);
}

void TVUXIniCtrl::WriteStringsExt(std::string_view section, std::string_view ident, const TStrings& strings,
                                  std::uint8_t count) {
  const auto storage = Open(TAccess::kWrite);
  const std::string name = GetSectionName(section);
  storage->EraseSection(name);
  const int lines = std::min<int>(strings.Count(), LineLimit(count));
  for (int i = 0; i < lines; ++i)
    storage->WriteString(name, std::string(ident) + GetCounterIdent(i), ToStored(strings[i]));
}

// Whole sections

void TVUXIniCtrl::ReadColorList(std::string_view section, TStrings& strings) {
  Open(TAccess::kRead)->ReadSectionValues(section, strings);
}

void TVUXIniCtrl::WriteColorList(std::string_view section, const TStrings& strings) {
  Open(TAccess::kWrite)->WriteSectionValues(section, strings);
}

void TVUXIniCtrl::ReadObject(std::string_view section, TObject& object) {
  VUXLoadObjectProperties(*OpenForObject(TAccess::kRead), GetSectionName(section), object);
}

void TVUXIniCtrl::WriteObject(std::string_view section, const TObject& object) {
  VUXSaveObjectProperties(*OpenForObject(TAccess::kWrite), GetSectionName(section), object);
}

void TVUXIniCtrl::ReadSections(TStrings& strings) { Open(TAccess::kRead)->ReadSections(strings); }

void TVUXIniCtrl::ReadSection(std::string_view section, TStrings& strings) {
  Open(TAccess::kRead)->ReadSection(GetSectionName(section), strings);
}

void TVUXIniCtrl::ReadSectionValues(std::string_view section, TStrings& strings) {
  Open(TAccess::kRead)->ReadSectionValues(GetSectionName(section), strings);
}

void TVUXIniCtrl::EraseSection(std::string_view section) {
  Open(TAccess::kWrite)->EraseSection(GetSectionName(section));
}

void TVUXIniCtrl::DeleteKey(std::string_view section, std::string_view ident) {
  Open(TAccess::kWrite)->DeleteKey(GetSectionName(section), ident);
}

}  // namespace vux
