/*
 * Runs one contract for settings against an INI file and two registry stores, so that callers can
 * exchange them freely. The remaining tests cover what the contract leaves out: line breaks inside
 * a value and writes that fail. Registry tests share one key under the current user, which the
 * fixture removes after each test.
 */
#include <gtest/gtest.h>
#include <tests/support/TempFolder.h>
#include <vux/platform/runtime/RegIniFile.h>
#include <vux/platform/runtime/StringList.h>

namespace vux {
namespace {

constexpr char kPath[] = "Software\\WexolanIniFileTest";

class IniFile : public testing::Test {
 protected:
  ~IniFile() override { RegDeleteTreeA(HKEY_CURRENT_USER, kPath); }

  const test::TTempFolder folder_;
};

void ExpectSettingsContract(TCustomIniFile&& ini) {
  // Deleting what isn't there must pass without an exception.
  ini.DeleteKey("One", "Missing");
  ini.EraseSection("Missing");
  EXPECT_EQ(ini.ReadString("One", "Missing", "kept "), "kept ");

  const std::string long_text(5000, 'x');
  ini.WriteString("Two", "Long", long_text);
  ini.WriteString("One", "Empty", "");
  ini.WriteFloat("One", "Float", 2);
  ini.WriteInteger("One", "Integer", -5);
  // Section and key names are found regardless of case.
  EXPECT_EQ(ini.ReadString("TWO", "long", ""), long_text);
  EXPECT_EQ(ini.ReadString("One", "Empty", "fallback"), "");
  EXPECT_EQ(ini.ReadInteger("One", "Integer", 0), -5);
  // The key exists but holds no number, so the default is returned.
  EXPECT_EQ(ini.ReadInteger("Two", "Long", 9), 9);
  EXPECT_EQ(ini.ReadFloat("One", "Float", 0), 2);

  // The old line shows that reading replaces the list's contents instead of adding to them.
  TStringList lines{"stale"};
  ini.DeleteKey("One", "Empty");
  ini.ReadSectionValues("One", lines);
  EXPECT_EQ(lines.CommaText(), "Float=2,Integer=-5");
  ini.EraseSection("One");
  ini.ReadSections(lines);
  EXPECT_EQ(lines.CommaText(), "Two");
}

TEST_F(IniFile, InAFile) { ExpectSettingsContract(TIniFile(folder_.Path("a.ini"))); }

TEST_F(IniFile, InTheRegistryAsText) { ExpectSettingsContract(TRegIniFile(kPath)); }

TEST_F(IniFile, InTheRegistryAsNumbers) { ExpectSettingsContract(TRegistryIniFile(kPath)); }

TEST_F(IniFile, AValueCannotAddKeys) {
  TIniFile ini(folder_.Path("a.ini"));
  // The value ends at the line break; otherwise the rest would be read back as a key of its own.
  ini.WriteString("S", "K", "v\r\nOther=1");
  EXPECT_EQ(folder_.Read("a.ini"), "[S]\r\nK=v\r\n");
}

TEST_F(IniFile, AWriteThatFailsRaises) {
  EXPECT_THROW(TIniFile(folder_.Path("missing\\a.ini")).WriteString("S", "K", "v"), EIniFileException);
  EXPECT_THROW(TRegIniFile(kPath, HKEY_CURRENT_USER, true).WriteString("S", "K", "v"), ERegistryException);
  // The failed write must not leave an empty key behind.
  EXPECT_FALSE(TRegistryKey::Open(HKEY_CURRENT_USER, kPath));
}

}  // namespace
}  // namespace vux
