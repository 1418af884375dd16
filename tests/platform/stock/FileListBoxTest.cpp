/*
 * Tests the file list by itself and coupled to a directory list, using real files in a temporary
 * folder. The last test draws a folder line at extreme coordinates, where plain integer arithmetic
 * would overflow.
 */
#include <tests/support/FormTest.h>
#include <tests/support/TempFolder.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/stock/DirectoryListBox.h>
#include <vux/platform/stock/FileListBox.h>
#include <vux/platform/stock/FolderGlyphs.h>

namespace vux {
namespace {

using FileListBoxTest = test::TFormTest;

std::vector<std::string> NamesIn(const TFileListBox& list) {
  std::vector<std::string> names;
  for (int index = 0; index < list.Items().Count(); ++index) names.push_back(list.Items()[index]);
  return names;
}

TEST_F(FileListBoxTest, ListsTheFilesThatOneOfTheMasksMatches) {
  const test::TTempFolder folder;
  for (const char* name : {"b.wav", "a.WAV", "c.mid", "d.txt"}) folder.Write(name, "x");
  // Lies in a subfolder and must not be listed.
  folder.Write("sub\\e.wav", "x");
  auto& list = Add<TFileListBox>(TRect(8, 8, 200, 200));
  int changes = 0;
  list.OnChange = [&](TObject*) { ++changes; };
  list.SetDirectory(folder.Path());
  EXPECT_EQ(NamesIn(list), (std::vector<std::string>{"a.WAV", "b.wav", "c.mid", "d.txt"}));
  // The blank after a semicolon doesn't count, and the repeated mask must not list its files
  // twice.
  list.SetMask("*.wav; *.mid;*.wav");
  EXPECT_EQ(NamesIn(list), (std::vector<std::string>{"a.WAV", "b.wav", "c.mid"}));
  // At least one event for the directory and one for the mask; more are allowed.
  EXPECT_GE(changes, 2);
  EXPECT_EQ(list.FileName(), "");
  list.SetFileName(folder.Path("b.wav"));
  EXPECT_EQ(list.FileName(), folder.Path("b.wav"));
  EXPECT_THROW(list.SetDirectory(folder.Path("missing")), Exception);
  // The failed change must keep the old directory.
  EXPECT_EQ(list.Directory(), folder.Path());
}

TEST_F(FileListBoxTest, FollowsItsDirectoryList) {
  const test::TTempFolder folder;
  folder.Write("sub\\inner.txt", "x");
  auto& directories = Add<TDirectoryListBox>(TRect(8, 8, 180, 200));
  auto& files = Add<TFileListBox>(TRect(200, 8, 380, 200));
  directories.SetFileList(&files);
  directories.SetDirectory(folder.Path("sub"));
  EXPECT_EQ(files.Directory(), folder.Path("sub"));
  EXPECT_EQ(NamesIn(files), std::vector<std::string>{"inner.txt"});
  // The directory list still refers to the file list here. It has to notice the end of it before
  // the next change of directory, or it would use a freed object.
  files.Free();
  directories.SetDirectory(folder.Path());  // a dead file list is let go
  EXPECT_EQ(directories.FileList(), nullptr);
}

// Another program's messages can make the system place an item at the ends of the range.
TEST(FolderLine, IsDrawnInARectangleAtTheEndsOfTheRange) {
  // The first rectangle is 2^32 - 5 high, which no 32-bit subtraction can give. The others leave
  // no room for adding to the right edge or subtracting from the left.
  const struct {
    const char* name;
    TRect rect;
  } rows[] = {
      {"taller than the range", {0, INT32_MIN + 2, 120, INT32_MAX - 2}},
      {"at the far end", {INT32_MAX - 8, INT32_MAX - 4, INT32_MAX, INT32_MAX}},
      {"at the near end", {INT32_MIN, INT32_MIN, INT32_MIN + 120, INT32_MIN + 16}},
  };
  TBitmap bitmap;
  bitmap.SetSize(120, 16);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Nothing is compared: the test passes if drawing returns normally.
    DrawFolderLine(bitmap.Canvas(), row.rect, 40, TFolderGlyph::kOpen, "Folder");
  }
}

}  // namespace
}  // namespace vux
