#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/IniFile.h>
#include <vux/platform/runtime/Strings.h>
#include <vux/platform/runtime/Win32.h>

namespace vux {
namespace {

void Fill(TStrings& strings, const std::vector<std::string>& lines) {
  const TUpdateScope update(strings);
  strings.Clear();
  for (const std::string& line : lines) strings.Add(line);
}

std::vector<std::string> SplitAtZeros(const std::string& list) {
  std::vector<std::string> names;
  for (std::size_t at = 0; at < list.size(); at += names.back().size() + 1) names.emplace_back(list.c_str() + at);
  return names;
}

}  // namespace

std::string TCustomIniFile::ReadString(std::string_view section, std::string_view ident,
                                       std::string_view fallback) const {
  return Find(section, ident).value_or(std::string(fallback));
}

int TCustomIniFile::ReadInteger(std::string_view section, std::string_view ident, int fallback) const {
  return StrToIntDef(ReadString(section, ident, {}), fallback);
}

void TCustomIniFile::WriteInteger(std::string_view section, std::string_view ident, int value) {
  WriteString(section, ident, IntToStr(value));
}

bool TCustomIniFile::ReadBool(std::string_view section, std::string_view ident, bool fallback) const {
  return ReadInteger(section, ident, fallback) != 0;
}

void TCustomIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
  WriteInteger(section, ident, value);
}

double TCustomIniFile::ReadFloat(std::string_view section, std::string_view ident, double fallback) const {
  return TryStrToFloat(ReadString(section, ident, {})).value_or(fallback);
}

void TCustomIniFile::WriteFloat(std::string_view section, std::string_view ident, double value) {
  WriteString(section, ident, FloatToStr(value));
}

void TCustomIniFile::ReadSections(TStrings& strings) const { Fill(strings, SectionNames()); }

void TCustomIniFile::ReadSection(std::string_view section, TStrings& strings) const {
  Fill(strings, ValueNames(section));
}

void TCustomIniFile::ReadSectionValues(std::string_view section, TStrings& strings) const {
  std::vector<std::string> lines = ValueNames(section);
  for (std::string& line : lines) line += "=" + ReadString(section, line, {});
  Fill(strings, lines);
}

void TCustomIniFile::WriteSectionValues(std::string_view section, const TStrings& strings) {
  for (int i = 0; i < strings.Count(); ++i) {
    const std::string name = strings.Names(i);
    if (!name.empty()) WriteString(section, name, strings.Values(name));
  }
}

std::optional<std::string> TIniFile::Find(std::string_view section, std::string_view ident) const {
  constexpr char kMissing[] = "?\n?";  // No line of the file can hold this.
  std::string value = Query(std::string(section).c_str(), std::string(ident).c_str(), kMissing);
  if (value == kMissing) return std::nullopt;
  return value;
}

void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
  // What follows a line break would turn into keys and sections of its own.
  const std::string line(value.substr(0, value.find_first_of("\r\n")));
  Store(section, std::string(ident).c_str(), line.c_str());
}

void TIniFile::EraseSection(std::string_view section) { Store(section, nullptr, nullptr); }

void TIniFile::DeleteKey(std::string_view section, std::string_view ident) {
  if (Find(section, ident)) Store(section, std::string(ident).c_str(), nullptr);
}

std::vector<std::string> TIniFile::SectionNames() const { return SplitAtZeros(Query(nullptr, nullptr, "")); }

std::vector<std::string> TIniFile::ValueNames(std::string_view section) const {
  return SplitAtZeros(Query(std::string(section).c_str(), nullptr, ""));
}

std::string TIniFile::Query(const char* section, const char* ident, const char* fallback) const {
  // The system tells of a cut only by filling the buffer up to its one or two closing zeros.
  constexpr DWORD kClosingZeros = 2;
  for (DWORD size = 1024;; size *= 4) {
    std::string text(size, '\0');
    const DWORD length = GetPrivateProfileStringA(section, ident, fallback, text.data(), size, FileName().c_str());
    if (length < size - kClosingZeros) return text.erase(length);
  }
}

void TIniFile::Store(std::string_view section, const char* ident, const char* value) {
  if (!WritePrivateProfileStringA(std::string(section).c_str(), ident, value, FileName().c_str())) {
    throw EIniFileException("Unable to write to " + FileName());
  }
}

}  // namespace vux
