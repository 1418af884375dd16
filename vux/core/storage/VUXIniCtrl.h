#pragma once

#include <vux/core/base/VUXCustomComponent.h>
#include <vux/core/routines/VUXPaths.h>
#include <vux/platform/graphics/Color.h>
#include <vux/platform/runtime/DateTime.h>
#include <vux/platform/runtime/Types.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace vux {

class TCustomIniFile;
class TFont;
class TStrings;
class TVUXIniCtrl;

/// Where settings are kept. itAuto is the registry.
VUX_ENUM(TVUXIniTarget, itIniFile, itRegistry, itAuto);
VUX_ENUM(TVUXRegRootKey, rpClassesRoot, rpCurrentUser, rpLocalMachine, rpUsers, rpCurrentConfig, rpDynData);

/// Which storage a component keeps its state in: the one it is linked to, the application's, or none.
VUX_ENUM(TVUXIniUse, ioUseLink, ioUseGlobal, ioNone);

/// Lets the application read or write values of its own beside those of a component.
using TVUXIniCtrlEvent = TEvent<void(TObject* sender, TVUXIniCtrl& ini_ctrl, const std::string& section)>;

/// In the registry, the section of the values directly under the path.
inline constexpr std::string_view IDS_ROOT = "#ROOT";
/// The section that a blank name means before any other was used.
inline constexpr std::string_view IDS_COMMON = "Common";

/// Null for a value that is none of the enumerators.
HKEY VUXGetRootKey(TVUXRegRootKey key);

/// Reads and writes typed settings in an INI file or in the registry. Nothing stays open between calls.
///
/// Section names go through GetSectionName, except in the colour-list calls. Numbers with a fraction, dates and times
/// are stored in the current locale's form; reading one, or a colour, that makes no sense raises EConvertError.
class TVUXIniCtrl : public TVUXCustomComponent {
  VUX_CLASS(TVUXIniCtrl, TVUXCustomComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  // Where the settings are

  TVUXIniTarget Target() const { return target_; }
  void SetTarget(TVUXIniTarget value) { target_ = value; }

  /// A name without an extension gets ".INI". Empty means the program's own name.
  const std::string& IniFile() const { return ini_file_; }
  void SetIniFile(std::string_view value);

  TVUXPathPrefix IniPrefix() const { return ini_prefix_; }
  void SetIniPrefix(TVUXPathPrefix value) { ini_prefix_ = value; }

  /// Blank means the application's default path.
  const std::string& RegPath() const { return reg_path_; }
  void SetRegPath(std::string_view value) { reg_path_ = value; }

  TVUXRegRootKey RegRoot() const { return reg_root_; }
  void SetRegRoot(TVUXRegRootKey value) { reg_root_ = value; }

  /// The INI file in use. Fills in an empty `IniFile`.
  std::string GetIniName();
  /// The registry path in use, with a trailing backslash.
  std::string GetRegPath() const;

  // Sections

  /// When off, the sections of an INI file get a dot and the user's name appended.
  bool Common() const { return common_; }
  void SetCommon(bool value) { common_ = value; }

  /// Takes the logged-on user's name instead of `User`. Switching it on also copies that name to `User`.
  bool NetUser() const { return net_user_; }
  void SetNetUser(bool value);

  const std::string& User() const { return user_; }
  void SetUser(std::string_view value) { user_ = value; }

  virtual std::string GetNetUserName() const;

  /// The name under which a section is stored, which becomes the last-used one. A blank name means that one.
  std::string GetSectionName(std::string_view section);

  /// The last-used section, as it is stored.
  std::string Section() const { return section_.value_or(std::string()); }
  void SetSection(std::string_view value) { GetSectionName(value); }

  // Scrambling, of everything but integers, Booleans, colour lists and objects. It is not encryption.

  bool Encoded() const { return encoded_; }
  void SetEncoded(bool value) { encoded_ = value; }

  std::uint16_t EncKey() const { return enc_key_; }
  void SetEncKey(std::uint16_t value) { enc_key_ = value; }

  // Single values

  std::string ReadString(std::string_view section, std::string_view ident, std::string_view fallback);
  int ReadInteger(std::string_view section, std::string_view ident, int fallback);
  bool ReadBool(std::string_view section, std::string_view ident, bool fallback);
  double ReadFloat(std::string_view section, std::string_view ident, double fallback);
  TDateTime ReadDate(std::string_view section, std::string_view ident, TDateTime fallback);
  TDateTime ReadTime(std::string_view section, std::string_view ident, TDateTime fallback);
  TDateTime ReadDateTime(std::string_view section, std::string_view ident, TDateTime fallback);
  TColor ReadColor(std::string_view section, std::string_view ident, TColor fallback);
  TPoint ReadPoint(std::string_view section, std::string_view ident, TPoint fallback);
  TRect ReadRect(std::string_view section, std::string_view ident, const TRect& fallback);
  /// Returns false, and leaves the font alone, when nothing is stored.
  bool ReadFont(std::string_view section, std::string_view ident, TFont& font);

  void WriteString(std::string_view section, std::string_view ident, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view ident, int value);
  void WriteBool(std::string_view section, std::string_view ident, bool value);
  void WriteFloat(std::string_view section, std::string_view ident, double value);
  void WriteDate(std::string_view section, std::string_view ident, TDateTime value);
  void WriteTime(std::string_view section, std::string_view ident, TDateTime value);
  void WriteDateTime(std::string_view section, std::string_view ident, TDateTime value);
  void WriteColor(std::string_view section, std::string_view ident, TColor value);
  void WritePoint(std::string_view section, std::string_view ident, TPoint value);
  void WriteRect(std::string_view section, std::string_view ident, const TRect& value);
  void WriteFont(std::string_view section, std::string_view ident, const TFont& font);

  // Lists, one line to a key: the ident followed by a counter

  /// Counts A, B, C instead of 0, 1, 2, which limits a list, and `MaxEntries`, to 26 lines.
  bool AlphaCounter() const { return alpha_counter_; }
  void SetAlphaCounter(bool value);

  std::uint8_t MaxEntries() const { return max_entries_; }
  void SetMaxEntries(std::uint8_t value);

  /// These take `MaxEntries` lines at most, the Ext forms `count`. Reading ends at the first empty line. Writing
  /// erases the whole section first.
  void ReadStrings(std::string_view section, std::string_view ident, TStrings& strings);
  void ReadStringsExt(std::string_view section, std::string_view ident, TStrings& strings, std::uint8_t count);
  void WriteStrings(std::string_view section, std::string_view ident, const TStrings& strings);
  void WriteStringsExt(std::string_view section, std::string_view ident, const TStrings& strings, std::uint8_t count);

  // Whole sections

  /// Name=Value lines, in a section that all users share. Writing erases nothing.
  void ReadColorList(std::string_view section, TStrings& strings);
  void WriteColorList(std::string_view section, const TStrings& strings);

  /// See VUXLoadObjectProperties and VUXSaveObjectProperties.
  void ReadObject(std::string_view section, TObject& object);
  void WriteObject(std::string_view section, const TObject& object);

  /// The section names, a section's key names, and its Name=Value lines as they are stored.
  void ReadSections(TStrings& strings);
  void ReadSection(std::string_view section, TStrings& strings);
  void ReadSectionValues(std::string_view section, TStrings& strings);

  void EraseSection(std::string_view section);
  void DeleteKey(std::string_view section, std::string_view ident);

 private:
  enum class TAccess { kRead, kWrite };

  static constexpr std::uint8_t kDefaultMaxEntries = 16;
  static constexpr std::uint16_t kDefaultEncKey = 27068;

  bool UsesRegistry() const { return target_ != TVUXIniTarget::itIniFile; }
  std::unique_ptr<TCustomIniFile> Open(TAccess access);
  std::unique_ptr<TCustomIniFile> OpenForObject(TAccess access);

  std::string ToStored(std::string_view value) const;
  std::string FromStored(std::string_view stored) const;

  std::uint8_t LineLimit(std::uint8_t count) const;
  std::string GetCounterIdent(int index) const;

  TVUXIniTarget target_ = TVUXIniTarget::itAuto;
  std::string ini_file_;
  TVUXPathPrefix ini_prefix_ = TVUXPathPrefix::ppWindows;
  std::string reg_path_;
  TVUXRegRootKey reg_root_ = TVUXRegRootKey::rpCurrentUser;
  bool common_ = true;
  bool net_user_ = false;
  std::string user_;
  std::optional<std::string> section_;
  bool encoded_ = false;
  std::uint16_t enc_key_ = kDefaultEncKey;
  bool alpha_counter_ = false;
  std::uint8_t max_entries_ = kDefaultMaxEntries;
};

}  // namespace vux
