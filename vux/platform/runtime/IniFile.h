#pragma once

#include <vux/platform/runtime/Exception.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vux {

class TStrings;

struct EIniFileException : Exception {
  using Exception::Exception;
};

/// Settings kept as named values in named sections. Names match without regard to case. Reading what is not there
/// gives the fallback; a change that cannot be made raises.
class TCustomIniFile {
 public:
  explicit TCustomIniFile(std::string_view file_name) : file_name_(file_name) {}
  TCustomIniFile(const TCustomIniFile&) = delete;
  TCustomIniFile& operator=(const TCustomIniFile&) = delete;
  virtual ~TCustomIniFile() = default;

  const std::string& FileName() const { return file_name_; }

  /// The value as text; nothing when it is not there.
  virtual std::optional<std::string> Find(std::string_view section, std::string_view ident) const = 0;

  std::string ReadString(std::string_view section, std::string_view ident, std::string_view fallback) const;
  virtual void WriteString(std::string_view section, std::string_view ident, std::string_view value) = 0;

  /// A value that is no number gives the fallback too.
  int ReadInteger(std::string_view section, std::string_view ident, int fallback) const;
  virtual void WriteInteger(std::string_view section, std::string_view ident, int value);

  /// Stored as the integers 0 and 1.
  bool ReadBool(std::string_view section, std::string_view ident, bool fallback) const;
  void WriteBool(std::string_view section, std::string_view ident, bool value);

  virtual double ReadFloat(std::string_view section, std::string_view ident, double fallback) const;
  virtual void WriteFloat(std::string_view section, std::string_view ident, double value);

  /// These replace the list's contents by the section names, a section's value names, and its Name=Value lines.
  void ReadSections(TStrings& strings) const;
  void ReadSection(std::string_view section, TStrings& strings) const;
  void ReadSectionValues(std::string_view section, TStrings& strings) const;

  /// Writes the list's Name=Value lines, of equal names the first. Other lines are skipped, and nothing is erased.
  void WriteSectionValues(std::string_view section, const TStrings& strings);

  virtual void EraseSection(std::string_view section) = 0;
  virtual void DeleteKey(std::string_view section, std::string_view ident) = 0;

 protected:
  virtual std::vector<std::string> SectionNames() const = 0;
  virtual std::vector<std::string> ValueNames(std::string_view section) const = 0;

 private:
  std::string file_name_;
};

/// An INI file, read and written by the system at each call. A name without a path means the Windows folder. A value
/// comes back without its outer blanks and quotes, and ends at its first line break or zero byte.
class TIniFile : public TCustomIniFile {
 public:
  using TCustomIniFile::TCustomIniFile;

  std::optional<std::string> Find(std::string_view section, std::string_view ident) const override;
  void WriteString(std::string_view section, std::string_view ident, std::string_view value) override;
  void EraseSection(std::string_view section) override;
  void DeleteKey(std::string_view section, std::string_view ident) override;

 protected:
  std::vector<std::string> SectionNames() const override;
  std::vector<std::string> ValueNames(std::string_view section) const override;

 private:
  std::string Query(const char* section, const char* ident, const char* fallback) const;
  void Store(std::string_view section, const char* ident, const char* value);
};

}  // namespace vux
