/*
 * Checks streams, system error messages and file name functions against real files and resources.
 * One contract runs on a memory stream and a file stream, so the two can't drift apart in how they
 * treat gaps, bad lengths and bad positions. The file tests work in a temporary folder that is
 * declared before the streams using it, so the streams close first.
 */
#include <gtest/gtest.h>
#include <tests/support/TempFolder.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/FileStream.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/ResourceStream.h>

namespace vux {
namespace {

using enum TFileMode;
using enum TSeekOrigin;

// Expects an empty, writable stream at position 0.
void ExpectStreamContract(TStream& stream) {
  stream.WriteValue<std::int32_t>(-2);
  stream.WriteValue<std::uint16_t>(0x0102);
  // Six bytes are written so far, so position 8 lies past the end. Remaining must give 0 there and
  // not -2, and the next write fills bytes 6 and 7 with zeros.
  stream.SetPosition(8);
  EXPECT_EQ(stream.Remaining(), 0);
  stream.WriteString("ab");
  stream.SetPosition(0);
  EXPECT_EQ(stream.ReadBytes(10), (TBytes{0xFE, 0xFF, 0xFF, 0xFF, 2, 1, 0, 0, 'a', 'b'}));

  EXPECT_EQ(stream.Seek(-2, soFromEnd), 8);
  EXPECT_THROW(stream.ReadString(-1), EReadError);
  // The length must be refused as a read error, not tried as an allocation.
  EXPECT_THROW(stream.ReadString(std::int64_t{1} << 60), EReadError);
  EXPECT_THROW(stream.Seek(-9, soFromCurrent), EStreamError);
  // None of the failed calls may move the position: two bytes are still left, too few for the
  // four-byte read below.
  EXPECT_EQ(stream.Position(), 8);
  EXPECT_THROW(stream.ReadValue<std::int32_t>(), EReadError);
}

TEST(Stream, MemoryAndFileBehaveAlike) {
  TMemoryStream memory;
  ExpectStreamContract(memory);
  const test::TTempFolder folder;
  TFileStream file(folder.Path("a.bin"), fmCreate);
  ExpectStreamContract(file);
}

TEST(Stream, CopiesExactlyWhatIsAskedFor) {
  std::string text(200'000, 'x');
  // A different last byte shows that the very end of the long text is copied too.
  text.back() = 'y';
  TStringStream source(text);
  TStringStream copy;
  // A count of 0 copies nothing; copying everything has its own method.
  copy.CopyFrom(source, 0);
  EXPECT_THROW(copy.CopyFrom(source, source.Size() + 1), EReadError);
  // The request for one byte too many must fail before anything reaches the target.
  EXPECT_EQ(copy.Size(), 0);
  copy.CopyFrom(source, 3);
  // Starts at the source's beginning although three bytes have been read, so the result has
  // 200,003 characters.
  copy.CopyAllFrom(source);
  EXPECT_EQ(copy.DataString(), "xxx" + text);
}

TEST(Stream, ReportsWhatCannotBeOpenedOrWritten) {
  const test::TTempFolder folder;
  EXPECT_THROW(TFileStream(folder.Path("missing"), fmOpenRead), EFOpenError);
  EXPECT_THROW(TFileStream(folder.Path("missing\\a"), fmCreate), EFCreateError);
  EXPECT_THROW(TResourceStream(nullptr, MAKEINTRESOURCEA(4711)), EResNotFound);

  TFileStream read_only(folder.Write("a", "text"), fmOpenRead);
  EXPECT_THROW(read_only.WriteString("x"), EWriteError);
  // With no module given, this reads the manifest of the test program itself, which must therefore
  // have one embedded.
  TResourceStream manifest(nullptr, MAKEINTRESOURCEA(1), RT_MANIFEST);
  EXPECT_EQ(manifest.ReadString(1), "<");
  EXPECT_THROW(manifest.WriteString("x"), EWriteError);
}

TEST(OSError, NamesTheCallTheCodeAndTheSystemsTextOrSaysThatNoneWasGiven) {
  EXPECT_EQ(EOSError(ERROR_ACCESS_DENIED).Message(),
            "System Error.  Code: 5.\r\n" + SysErrorMessage(ERROR_ACCESS_DENIED));
  EXPECT_EQ(EOSError(0).Message(), "A call to an OS function failed");
  for (const DWORD code : {DWORD{ERROR_ACCESS_DENIED}, DWORD{0}}) {
    SCOPED_TRACE(testing::Message() << "code " << code);
    // Set directly before the call, since the trace above may run system calls that change the
    // last error.
    SetLastError(code);
    try {
      RaiseLastOSError("CreateWindowExA");
      ADD_FAILURE() << "raised nothing";
    } catch (const EOSError& error) {
      EXPECT_EQ(error.Message(), code == 0 ? "CreateWindowExA failed, and the system gave no reason"
                                           : "CreateWindowExA failed: " + EOSError(code).Message());
    }
  }
}

TEST(Files, TakesNamesApart) {
  // Only a dot in the last part starts an extension, so v1.0 in a folder name doesn't count. A
  // root folder keeps its backslash, a share counts as the drive, and "C:a.b" has no backslash to
  // cut at.
  const struct {
    const char *whole, *drive, *dir, *name, *ext, *changed;
  } rows[] = {
      {R"(C:\Data\a.b.txt)", "C:", R"(C:\Data)", "a.b.txt", ".txt", R"(C:\Data\a.b.x)"},
      {R"(C:\a)", "C:", R"(C:\)", "a", "", R"(C:\a.x)"},
      {"C:a.b", "C:", "C:", "a.b", ".b", "C:a.x"},
      {R"(\\host\share\v1.0\a)", R"(\\host\share)", R"(\\host\share\v1.0)", "a", "", R"(\\host\share\v1.0\a.x)"},
      {"", "", "", "", "", ".x"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.whole);
    EXPECT_EQ(ExtractFileDrive(row.whole), row.drive);
    EXPECT_EQ(ExtractFileDir(row.whole), row.dir);
    EXPECT_EQ(ExtractFileName(row.whole), row.name);
    EXPECT_EQ(ExtractFileExt(row.whole), row.ext);
    EXPECT_EQ(ChangeFileExt(row.whole, ".x"), row.changed);
  }
}

TEST(Files, TellsFilesFromFoldersAndNeverRenamesOverAFile) {
  const test::TTempFolder folder;
  EXPECT_TRUE(ForceDirectories(folder.Path("a\\b\\")));
  EXPECT_TRUE(DirectoryExists(folder.Path("a\\b")));
  EXPECT_FALSE(FileExists(folder.Path("a\\b")));

  const std::string one = folder.Write("one", "1");
  const std::string two = folder.Write("two", "22");
  // A file stands where the folder would have to be.
  EXPECT_FALSE(ForceDirectories(one + "\\sub"));
  EXPECT_FALSE(RenameFile(one, two));
  // The size tells the files apart: an overwritten "two" would have one byte.
  EXPECT_EQ(FileSize(two), 2);
  EXPECT_EQ(ExpandFileName(folder.Path("a\\..\\one")), one);
  EXPECT_TRUE(FileExists(ProgramFileName()));
}

}  // namespace
}  // namespace vux
