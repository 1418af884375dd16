/*
 * Drives the multi-column list box on a form: joining and splitting rows at semicolons, sorting by
 * columns, loading and storing header widths, and passing on the events of its inner list. The
 * fixture adds lists and an ini storage to the form, and flattens rows and header sections into
 * strings, so that one comparison covers content and order. Freeing a list is itself under test,
 * because that is when the widths are written. A storage therefore has to be linked before the
 * list reads, and must still exist when the list dies.
 */
#include <tests/support/FormTest.h>
#include <tests/support/TempFolder.h>
#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/editlist/lists/VUXListBox.h>

namespace vux {
namespace {

class MultiColumnListTest : public test::TFormTest {
 protected:
  TVUXListBox& AddList(std::initializer_list<const char*> rows) {
    auto& list = Add<TVUXListBox>(Bounds(8, 8, 200, 150));
    for (const char* row : rows) list.Items().Add(row);
    return list;
  }

  // Brackets each row, so that an empty row still shows as [] and an empty list gives an empty
  // string.
  static std::string Rows(const TVUXListBox& list) {
    std::string text;
    for (int index = 0; index < list.Count(); ++index) text += '[' + list.Items()[index] + ']';
    return text;
  }

  static std::string Widths(const TVUXListBox& list) {
    std::string text;
    for (const THeaderSection& section : list.HeaderSections().Items())
      text += section.Text() + '=' + std::to_string(section.Width()) + ' ';
    return text;
  }

  TVUXIniCtrl& AddStorage() {
    auto& storage = Add<TVUXIniCtrl>();
    storage.SetTarget(TVUXIniTarget::itIniFile);
    storage.SetIniPrefix(TVUXPathPrefix::ppFixed);
    storage.SetIniFile(folder.Path("Lists.ini"));
    return storage;
  }

  // AddStorage and the test with its own form both use Lists.ini in this folder, which is how one
  // storage can read what another wrote.
  const test::TTempFolder folder;
};

TEST_F(MultiColumnListTest, JoinsAndSplitsTheColumnsOfARow) {
  auto& list = AddList({"a;b"});
  EXPECT_EQ(list.AddLine({"Anna", "31", "Rome"}), 1);
  EXPECT_EQ(list.ItemPart(1, 1), "31");
  // A part past the last column reads as empty. Writing part 4 of "a;b" fills the gap with empty
  // columns, giving "a;b;;;X", while a write to a row that does not exist is dropped.
  EXPECT_EQ(list.ItemPart(1, 5), "");
  list.SetItemPart(0, 4, "X");
  list.SetItemPart(7, 0, "ignored");
  EXPECT_EQ(Rows(list), "[a;b;;;X][Anna;31;Rome]");
}

TEST_F(MultiColumnListTest, SortsByTheChosenColumnsInOrdinalOrder) {
  auto& list = AddList({});
  list.SpecialSort({0});  // nothing to sort
  // Each row carries its first character as its object, which shows below that objects move with
  // their rows.
  for (const char* row : {"y;9", "x;10", "a;9", "b;10"}) list.Items().AddObject(row, row[0]);
  list.SetItemIndex(2);
  // Column 1 is compared first and column 0 breaks ties. The order is by character, not by number,
  // so "10" comes before "9".
  list.SpecialSort({1, 0});
  EXPECT_EQ(Rows(list), "[b;10][x;10][a;9][y;9]");
  EXPECT_EQ(list.Items().Objects(3), 'y');
  EXPECT_EQ(list.ItemIndex(), 2);

  list.SetSortDescending(true);
  list.SpecialSort({1, 0});
  EXPECT_EQ(Rows(list), "[y;9][a;9][x;10][b;10]");

  list.OnSSCompareItem = [](TObject*, const std::string& s1, const std::string& s2, std::int8_t& result) {
    result = static_cast<std::int8_t>(s1.size() < s2.size() ? -1 : s1.size() > s2.size() ? 1 : 0);
  };
  list.SetSortDescending(false);
  list.SpecialSort({0});
  EXPECT_EQ(list.Items()[0].size(), 3u);
  EXPECT_EQ(list.Items()[3].size(), 4u);
}

TEST_F(MultiColumnListTest, KeepsTheColumnWidthsInTheStorage) {
  TVUXIniCtrl& storage = AddStorage();
  const struct {
    const char* stored;
    const char* widths;
  } rows[] = {
      {"100,50", "=100 S. 2=50 "},
      {"30", "=30 "},
      {"100,x", "=50 "},  // a damaged value is left alone, all of it
      {"", "=50 "},
  };
  // Freeing the list at the end of a pass writes its widths to the same key, so each pass has to
  // store its own value first.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.stored);
    storage.WriteString("Common", "ListBoxData", row.stored);
    auto& list = AddList({});
    list.SetIniUse(TVUXIniUse::ioUseLink);
    list.SetIniLink(&storage);
    EXPECT_NO_THROW(list.ReadData());
    EXPECT_EQ(Widths(list), row.widths);
    list.Free();
  }

  auto& list = AddList({});
  list.SetIniUse(TVUXIniUse::ioUseLink);
  list.SetIniLink(&storage);
  // A new list starts with one section of width 50, so a second one of 70 makes "50,70".
  list.HeaderSections().Add().SetWidth(70);
  list.Free();  // writes the widths as it dies
  EXPECT_EQ(storage.ReadString("Common", "ListBoxData", ""), "50,70");
}

TEST_F(MultiColumnListTest, WritesTheWidthsBeforeItsFormFreesTheStorage) {
  TOwned<TForm> other = test::ShownForm();
  auto& storage = *Create<TVUXIniCtrl>(other.Get());
  storage.SetTarget(TVUXIniTarget::itIniFile);
  storage.SetIniPrefix(TVUXPathPrefix::ppFixed);
  storage.SetIniFile(folder.Path("Lists.ini"));
  auto& list = *Create<TVUXListBox>(other.Get());
  list.SetParent(other.Get());
  list.SetIniUse(TVUXIniUse::ioUseLink);
  list.SetIniLink(&storage);
  list.HeaderSections()[0].SetWidth(80);
  // Destroys the form with the storage and the list it owns, the storage having been created
  // first. The check reads the file through a second storage, so the 80 must have reached the
  // disk.
  other.Reset();
  EXPECT_EQ(AddStorage().ReadString("Common", "ListBoxData", ""), "80");
}

TEST_F(MultiColumnListTest, TellsOfTheStorageEvenWithoutOne) {
  auto& list = AddList({});
  std::string log;
  list.OnIniReadData = [&](TObject*, TVUXIniCtrl* ini, const std::string& section) {
    log += "read " + section + (ini == nullptr ? " none " : " some ");
  };
  list.OnIniWriteData = [&](TObject*, TVUXIniCtrl* ini, const std::string& section) {
    log += "write " + section + (ini == nullptr ? " none " : " some ");
  };
  // Without a link both events are still raised, with a null storage and the section name Common.
  list.ReadData();
  list.Free();
  EXPECT_EQ(log, "read Common none write Common none ");
}

TEST_F(MultiColumnListTest, ForgetsAStorageOfAnotherOwner) {
  auto& list = AddList({});
  TOwned<TVUXIniCtrl> storage = CreateOwned<TVUXIniCtrl>();
  list.SetIniUse(TVUXIniUse::ioUseLink);
  list.SetIniLink(storage.Get());
  // The storage dies before the list, so the list must drop its link or ReadData would follow a
  // dangling pointer.
  storage.Reset();
  EXPECT_EQ(list.IniLink(), nullptr);
  EXPECT_NO_THROW(list.ReadData());
}

TEST_F(MultiColumnListTest, RaisesTheHandlersOfTheMomentForTheInnerList) {
  auto& list = AddList({"a", "b"});
  std::string log;
  list.OnSelect = [&](TObject* sender) { log += sender == &list ? "select " : "select by another "; };
  list.OnClick = [&](TObject* sender) { log += sender == &list.List() ? "click " : "click by another "; };
  list.OnKeyDown = [&](TObject* sender, WORD&, TShiftState) {
    log += sender == &list.List() ? "key " : "key by another ";
  };
  test::Click(list.List(), TPoint(10, 5));
  test::PressKey(VK_DOWN);
  // Selection reports the outer list as sender, clicks and keys the inner one. The mouse raises
  // select and then click; the Down key raises key and then click, without a second select.
  EXPECT_EQ(log, "select click key click ");
}

}  // namespace
}  // namespace vux
