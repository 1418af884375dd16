// Buffers, date lists, settings and lists of text.

#include <tests/fuzz/Fuzz.h>
#include <tests/support/StoredSamples.h>
#include <vux/core/appearance/VUXBevel.h>
#include <vux/core/appearance/VUXGradient.h>
#include <vux/core/buffers/VUXDateList.h>
#include <vux/core/buffers/VUXDynLIFOBuffer.h>
#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/core/storage/VUXScrambledValue.h>
#include <vux/core/streams/VUXStreamUtils.h>
#include <vux/core/text/VUXScrambler.h>
#include <vux/platform/graphics/Font.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/IniFile.h>
#include <vux/platform/runtime/MemoryStream.h>
#include <vux/platform/runtime/StringList.h>

#include <exception>
#include <optional>

namespace vux::fuzz {
namespace {

TBytes ContentOf(const TMemoryStream& stream) {
  const auto bytes = stream.Bytes();
  return TBytes(bytes.begin(), bytes.end());
}

// Buffers: the size of each item travels with it.

TBytes BufferSample() {
  TVUXDynLIFOBuffer buffer;
  test::FillSampleBuffer(buffer);
  TMemoryStream stream;
  buffer.SaveToStream(stream);
  return ContentOf(stream);
}

void ReadBuffer(TInput input) {
  TSpanStream stream(input);
  TVUXDynLIFOBuffer buffer;
  buffer.SetMaxCount(1 + static_cast<int>(input.size() % 5));
  buffer.LoadFromStream(stream);
  while (void* item = buffer.Get()) buffer.clearItem(item);
}

// Date lists.

TBytes DateListSample() {
  TVUXDateList dates;
  for (int day = 1; day <= 3; ++day) {
    TVUXDateListRecord record;
    record.Date = EncodeDate(2024, 2, day * 9);
    record.Description = "day " + std::to_string(day);
    record.Flags = {static_cast<std::uint8_t>(day), 1};
    dates.AddDate(record);
  }
  TMemoryStream stream;
  dates.SaveToStream(stream);
  return ContentOf(stream);
}

void ReadDateList(TInput input) {
  TSpanStream stream(input);
  TVUXDateList dates;
  dates.LoadFromStream(stream);
  dates.SortDates();
  for (int index = 0; index < dates.Count(); ++index) {
    TVUXDateListRecord record;
    dates.GetDate(index, record);
    DateToStr(record.Date);
    [[maybe_unused]] const std::string_view text = record.Description.Text();
  }
}

// Settings in an INI file, plain and scrambled, and the properties of objects kept there.

void WriteSettings(TVUXIniCtrl& ini, std::string_view section) {
  TFont font;
  font.SetName("Courier New");
  font.SetStyle({TFontStyle::fsBold});
  ini.WriteString(section, "Text", "some text");
  ini.WriteInteger(section, "Integer", -7);
  ini.WriteBool(section, "Switch", true);
  ini.WriteFloat(section, "Float", -0.25);
  ini.WriteDateTime(section, "When", EncodeDate(2021, 3, 7) + EncodeTime(14, 5, 9, 0));
  ini.WriteColor(section, "Color", clNavy);
  ini.WritePoint(section, "Point", {1, -2});
  ini.WriteRect(section, "Rect", {1, 2, 3, 4});
  ini.WriteFont(section, "Font", font);
  TStringList lines;
  lines.SetText("one\r\ntwo\r\nthree");
  ini.WriteStrings(section, "Lines", lines);
}

void OpenSettings(TVUXIniCtrl& ini, std::string_view file_name) {
  ini.SetIniPrefix(TVUXPathPrefix::ppFixed);
  ini.SetIniFile(file_name);
  ini.SetTarget(TVUXIniTarget::itIniFile);
}

TBytes SettingsSample() {
  const std::string file_name = WriteInputFile("ini", {});
  const TOwned<TVUXIniCtrl> ini = CreateOwned<TVUXIniCtrl>();
  OpenSettings(*ini, file_name);
  WriteSettings(*ini, "Plain");
  ini->SetEncoded(true);
  WriteSettings(*ini, "Scrambled");
  ini->SetEncoded(false);
  TVUXBevel bevel;
  bevel.SetBorderColor(clNavy);
  ini->WriteObject("Bevel", bevel);
  TVUXGradient gradient;
  ini->WriteObject("Gradient", gradient);
  TStringList colors;
  colors.SetText("Red=$0000FF\r\nSky=clSkyBlue");
  ini->WriteColorList("Colors", colors);
  TMemoryStream file;
  file.LoadFromFile(file_name);
  return ContentOf(file);
}

void ReadSettingsOf(TVUXIniCtrl& ini, std::string_view section) {
  TFont font;
  TStringList lines;
  ini.ReadString(section, "Text", "");
  ini.ReadInteger(section, "Integer", 0);
  ini.ReadBool(section, "Switch", false);
  ini.ReadFloat(section, "Float", 0);
  ini.ReadDate(section, "When", 0);
  ini.ReadTime(section, "When", 0);
  ini.ReadDateTime(section, "When", 0);
  ini.ReadColor(section, "Color", clRed);
  ini.ReadPoint(section, "Point", {});
  ini.ReadRect(section, "Rect", {});
  ini.ReadFont(section, "Font", font);
  ini.ReadStrings(section, "Lines", lines);
}

void ReadAllSettings(TVUXIniCtrl& ini) {
  ReadSettingsOf(ini, "Plain");
  ini.SetEncoded(true);
  ReadSettingsOf(ini, "Scrambled");
  ini.SetEncoded(false);
  TStringList lines;
  ini.ReadSections(lines);
  ini.ReadColorList("Colors", lines);
  ini.ReadSectionValues("Plain", lines);
  TVUXBevel bevel;
  TVUXGradient gradient;
  // A value that the property cannot hold is refused with EPropertyError; the next object is still read, and then
  // the refusal stands.
  std::exception_ptr refused;
  try {
    ini.ReadObject("Bevel", bevel);
  } catch (const Exception&) {
    refused = std::current_exception();
  }
  ini.ReadObject("Gradient", gradient);
  if (refused) std::rethrow_exception(refused);
}

void ReadSettings(TInput input) {
  const TOwned<TVUXIniCtrl> ini = CreateOwned<TVUXIniCtrl>();
  OpenSettings(*ini, WriteInputFile("ini", input));
  ReadAllSettings(*ini);
}

constexpr char kRegistryPath[] = "Software\\Wexolan fuzz";

/// Puts a value in the registry as a number where it reads as one, as a program's own writing would.
void StoreInRegistry(const std::string& key, const std::string& name, const std::string& value) {
  if (const std::optional<int> number = TryStrToInt(value)) {
    const DWORD data = static_cast<DWORD>(*number);
    RegSetKeyValueA(HKEY_CURRENT_USER, key.c_str(), name.c_str(), REG_DWORD, &data, sizeof data);
  } else {
    RegSetKeyValueA(HKEY_CURRENT_USER, key.c_str(), name.c_str(), REG_SZ, value.c_str(),
                    static_cast<DWORD>(value.size() + 1));
  }
}

/// The same settings, moved from the INI file into the registry.
void ReadRegistrySettings(TInput input) {
  const TIniFile file(WriteInputFile("ini", input));
  RegDeleteTreeA(HKEY_CURRENT_USER, kRegistryPath);
  TStringList sections;
  file.ReadSections(sections);
  for (int section = 0; section < sections.Count(); ++section) {
    const std::string key = std::string(kRegistryPath) + '\\' + sections[section];
    TStringList names;
    file.ReadSection(sections[section], names);
    for (int name = 0; name < names.Count(); ++name) {
      StoreInRegistry(key, names[name], file.ReadString(sections[section], names[name], ""));
    }
  }
  const TOwned<TVUXIniCtrl> ini = CreateOwned<TVUXIniCtrl>();
  ini->SetTarget(TVUXIniTarget::itRegistry);
  ini->SetRegRoot(TVUXRegRootKey::rpCurrentUser);
  ini->SetRegPath(kRegistryPath);
  ReadAllSettings(*ini);
}

// Values of every type that the registry has, where settings expect numbers and texts. The input is a list of
// records: the type, a byte of the name's length, the name, a byte of the data's length and the data. A record that
// the input ends in is left out.

/// One value of the sample: the settings' names, in the section "Plain".
struct TRegistryRecord {
  DWORD type;
  std::string_view name;
  std::string_view data;
};

TBytes RegistryValuesSample() {
  using namespace std::string_view_literals;
  constexpr TRegistryRecord kRecords[] = {
      {REG_EXPAND_SZ, "Text", "%TEMP%\\some text\0"sv},
      {REG_QWORD, "Integer", "\xf9\xff\xff\xff\xff\xff\xff\xff"sv},
      {REG_DWORD, "Switch", "\x01\0"sv},
      {REG_BINARY, "Float", "\0\0\0\0\0\0\xd0\xbf"sv},
      {REG_MULTI_SZ, "When",
       "2021-03-07\0"
       "14:05:09\0\0"sv},
      {REG_DWORD_BIG_ENDIAN, "Color", "\0\0\0\x80"sv},
      {REG_NONE, "Point", ""sv},
      {REG_SZ, "Rect", "1,2,3,4"sv},
      {REG_BINARY, "Font", "\x01\x02\x03"sv},
      {REG_LINK, "Lines", "o\0n\0e\0"sv},
      {REG_RESOURCE_LIST, "Lines0", "\xff\xff\xff\xff"sv},
  };
  TBytes bytes;
  for (const TRegistryRecord& record : kRecords) {
    bytes.push_back(static_cast<std::uint8_t>(record.type));
    for (const std::string_view part : {record.name, record.data}) {
      bytes.push_back(static_cast<std::uint8_t>(part.size()));
      bytes.insert(bytes.end(), part.begin(), part.end());
    }
  }
  return bytes;
}

/// The next part of a record, or nothing where the input ends.
std::optional<std::string> NextPart(TSpanStream& stream) {
  if (stream.Remaining() < 1) return std::nullopt;
  const std::size_t length = stream.ReadValue<std::uint8_t>();
  if (stream.Remaining() < static_cast<std::int64_t>(length)) return std::nullopt;
  return stream.ReadString(length);
}

void ReadRegistryValues(TInput input) {
  const std::string key = std::string(kRegistryPath) + "\\Plain";
  RegDeleteTreeA(HKEY_CURRENT_USER, kRegistryPath);
  TSpanStream stream(input);
  while (stream.Remaining() > 0) {
    const DWORD type = stream.ReadValue<std::uint8_t>();
    const std::optional<std::string> name = NextPart(stream);
    const std::optional<std::string> data = name ? NextPart(stream) : std::nullopt;
    if (!data) break;
    RegSetKeyValueA(HKEY_CURRENT_USER, key.c_str(), name->c_str(), type, data->data(),
                    static_cast<DWORD>(data->size()));
  }
  const TOwned<TVUXIniCtrl> ini = CreateOwned<TVUXIniCtrl>();
  ini->SetTarget(TVUXIniTarget::itRegistry);
  ini->SetRegRoot(TVUXRegRootKey::rpCurrentUser);
  ini->SetRegPath(kRegistryPath);
  ReadAllSettings(*ini);
}

// Scrambled values, as settings keep them.

constexpr std::uint16_t kScrambleKey = 0x5A3C;

TBytes ScrambledSample() {
  return BytesOf(VUXScrambleValue("a secret value\x01\x7f\xff with odd bytes", kScrambleKey) + '\n' +
                 VUXEncode("another, longer value to scramble", kScrambleKey));
}

void ReadScrambled(TInput input) {
  const std::vector<std::string> lines = LinesOf(input);
  VUXUnscrambleValue(lines[0], kScrambleKey);
  if (lines.size() > 1) VUXDecode(lines[1], kScrambleKey);
}

// Lists of text: a file of lines, the comma form, and the section of the library's streams.

TBytes StringsSample() {
  TMemoryStream stream;
  TStringList lines;
  lines.SetText("plain\r\n\"quoted, with comma\"\r\nname=value\r\n\xef\xbb\xbfmarked");
  stWriteStringList(stream, lines, false);
  stWriteStringList(stream, lines, true);
  stream.WriteString(
      "\xef\xbb\xbf"
      "first line\r\nsecond, \"quoted\" line\r\n\r\nlast=line");
  return ContentOf(stream);
}

void ReadStrings(TInput input) {
  TSpanStream stream(input);
  TStringList plain;
  TStringList compressed;
  std::exception_ptr refused;
  try {
    stReadStringList(stream, plain, false);
    stReadStringList(stream, compressed, true);
  } catch (const Exception&) {
    // The rest of the stream is still read as a file of lines, and then the refusal stands.
    refused = std::current_exception();
  }
  TStringList lines;
  lines.LoadFromStream(stream);
  TStringList parts;
  parts.SetCommaText(lines.Text());
  parts.Values("name");
  TMemoryStream again;
  lines.SaveToStream(again);
  if (refused) std::rethrow_exception(refused);
}

constexpr std::string_view kIniTokens[] = {"[", "]", "=", "\r\n", ";", "#HEX:", "FF", ",", "-", "$", "clRed", "1e400"};
constexpr std::string_view kListTokens[] = {"\"", ",", "\r\n", "\n", "\r", "=", " ", "\xef\xbb\xbf", {"\0", 1}};

constexpr TFuzzReader kReaders[] = {
    // Both formats hold records up to the end, without a count: a cut between two records is a shorter list.
    {"Buffer", BufferSample, ReadBuffer},
    {"DateList", DateListSample, ReadDateList},
    {"Settings", SettingsSample, ReadSettings, kMayLoad, kIniTokens},
    {"RegistrySettings", SettingsSample, ReadRegistrySettings, kMayLoad, kIniTokens},
    {"RegistryValues", RegistryValuesSample, ReadRegistryValues},
    {"ScrambledValue", ScrambledSample, ReadScrambled, kMayLoad, kIniTokens},
    {"Strings", StringsSample, ReadStrings, kMayLoad, kListTokens},
};

}  // namespace

std::span<const TFuzzReader> DataReaders() { return kReaders; }

}  // namespace vux::fuzz
