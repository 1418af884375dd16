/*
 * Checks how paths are shortened, how folder prefixes are built and which link text reaches the
 * opener. The path tests compare returned strings, two of them with files that must exist on the
 * machine. The link tests go through a fixture that swaps the shared link opener for one that
 * records its argument, so nothing is launched.
 */
#include <gtest/gtest.h>
#include <vux/core/routines/VUXPaths.h>
#include <vux/core/routines/VUXShell.h>
#include <vux/platform/runtime/Files.h>

namespace vux {
namespace {

TEST(Paths, ShrinkingDropsOuterFoldersAndThenTheDrive) {
  const struct {
    const char* path;
    int max_length;
    const char* shrunk;
  } cases[] = {
      {R"(C:\alpha\beta\file.txt)", 22, R"(C:\alpha\beta\file.txt)"},
      {R"(C:\alpha\beta\file.txt)", 21, R"(C:\...\beta\file.txt)"},
      {R"(C:\alpha\beta\file.txt)", 19, R"(C:\...\file.txt)"},
      {R"(C:\alpha\beta\file.txt)", 14, R"(...\file.txt)"},
      {R"(C:\alpha\beta\file.txt)", -1, "file.txt"},
      {R"(C:\file.txt)", 10, "C:file.txt"},
      {R"(\\server\share\file.txt)", 20, R"(\...\share\file.txt)"},
  };
  // Folders next to the drive go first, and the first form that fits is taken. At 21 the full 22
  // characters fail and dropping alpha gives 20. At 14 even the drive has to go, which leaves 12.
  // The bare file name is the last resort, whatever the limit.
  for (const auto& [path, max_length, shrunk] : cases) {
    SCOPED_TRACE(testing::Message() << path << " in " << max_length);
    EXPECT_EQ(VUXShrunkFileName(path, max_length), shrunk);
  }
}

TEST(Paths, PrefixesNameRealFolders) {
  using enum TVUXPathPrefix;
  // The flag asks for a trailing backslash, which is why the calls with false add their own. The
  // fixed prefix stays empty even with true.
  EXPECT_EQ(VUXCreatePathPrefix(ppFixed, true), "");
  EXPECT_TRUE(FileExists(VUXCreatePathPrefix(ppSystem, true) + "kernel32.dll"));
  EXPECT_TRUE(FileExists(VUXCreatePathPrefix(ppWindows, false) + "\\win.ini"));
  EXPECT_EQ(VUXCreatePathPrefix(ppProgram, false) + "\\test-core-routines.exe", ProgramFileName());
  EXPECT_EQ(VUXAppIniName(), "SOFTWARE\\test-core-routines");
}

class Links : public testing::Test {
 protected:
  Links() {
    // The opener is global and the lambda holds this, so the destructor has to reset it before the
    // fixture goes away.
    VUXLinkOpener() = [this](const std::string& link) { opened = link; };
  }
  ~Links() override { VUXLinkOpener() = nullptr; }

  std::string opened;
};

TEST_F(Links, OnlyTheStartOfAnAddressDecidesItsPrefix) {
  const std::pair<const char*, const char*> cases[] = {
      {"example.org", "http://example.org"},
      {"HTTP://example.org", "HTTP://example.org"},
      {"https://example.org", "https://example.org"},
      {"calc.exe http://", "http://calc.exe http://"},
  };
  for (const auto& [url, link] : cases) {
    SCOPED_TRACE(url);
    VUXJumpTo(url, false);
    EXPECT_EQ(opened, link);
  }
  VUXJumpTo("ftp://example.org", true);
  EXPECT_EQ(opened, "ftp://example.org");
}

TEST_F(Links, ASubjectCannotAddMailFields) {
  VUXMailTo("MailTo:a@example.org", "");
  EXPECT_EQ(opened, "MailTo:a@example.org");
  // The subject is percent-encoded, so its & and = cannot begin another field, and the single byte
  // E4 leaves as the UTF-8 pair C3 A4. The address is passed on unescaped.
  VUXMailTo("x mailto:", "Q&bcc=b 100%\r\n\xE4");
  EXPECT_EQ(opened, "mailto:x mailto:?subject=Q%26bcc%3Db%20100%25%0D%0A%C3%A4");
}

}  // namespace
}  // namespace vux
