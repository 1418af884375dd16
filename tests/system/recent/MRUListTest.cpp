#include <tests/support/FormTest.h>
#include <tests/support/Modal.h>
#include <tests/support/TempFolder.h>
#include <vux/controls/buttons/VUXSpeedButton.h>
#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/platform/windowing/PopupMenu.h>
#include <vux/system/recent/VUXMRUList.h>

namespace vux::test {
namespace {

using enum TVUXMRUListOption;
using enum TVUXMRUListStyle;

std::string CaptionsOf(const TMenuItem& parent) {
  std::string captions;
  for (int index = 0; index < parent.Count(); ++index)
    captions += (index > 0 ? "|" : "") + parent.Items(index)->Caption();
  return captions;
}

class MRUListTest : public TFormTest {
 protected:
  MRUListTest() { list.SetOptions({}); }

  TMenuItem& AddItem(std::string_view caption) {
    auto& item = Add<TMenuItem>();
    item.SetCaption(caption);
    menu.Add(&item);
    return item;
  }

  TMenuItem& menu = Add<TPopupMenu>().Items();
  TMenuItem& open = AddItem("Open");
  TMenuItem& line = AddItem("-");
  TMenuItem& exit = AddItem("Exit");
  TVUXMRUList& list = Add<TVUXMRUList>();
};

TEST_F(MRUListTest, KeepsTheNewestFirst) {
  list.AddItems(TStringList{"a", "b", " ", "c", "d"});
  list.Add("C");
  EXPECT_EQ(list.Entries().CommaText(), "c,a,b,d");
  list.Add("e");
  EXPECT_EQ(list.Entries().CommaText(), "e,c,a,b");
  list.SetMaxEntries(2);
  EXPECT_EQ(list.Entries().CommaText(), "e,c");
}

TEST_F(MRUListTest, SetsTheEntriesOffByLines) {
  list.Add("a");
  const std::tuple<TMenuItem*, TVUXMRUListStyle, const char*> kCases[] = {
      {&open, msAfterItem, "Open|-|a|-|Exit"},  {&line, msAfterItem, "Open|-|a|-|Exit"},
      {&exit, msAfterItem, "Open|-|Exit|-|a"},  {&open, msBeforeItem, "a|-|Open|-|Exit"},
      {&line, msBeforeItem, "Open|-|a|-|Exit"}, {&Add<TMenuItem>(), msBeforeItem, "Open|-|Exit"},
  };
  for (const auto& [anchor, style, captions] : kCases) {
    SCOPED_TRACE(testing::Message() << EnumName(style) << " \"" << anchor->Caption() << "\"");
    list.SetMenuItem(anchor);
    list.SetStyle(style);
    EXPECT_EQ(CaptionsOf(menu), captions);
  }
}

TEST_F(MRUListTest, EachListRemovesOnlyItsOwnItems) {
  auto& other = Add<TVUXMRUList>();
  other.SetMenuItem(&exit);
  other.Add("x");
  list.SetMenuItem(&line);
  list.Add("a");
  line.Free();
  EXPECT_EQ(CaptionsOf(menu), "Open|Exit|-|&1 x");
  other.Free();
  EXPECT_EQ(CaptionsOf(menu), "Open|Exit");
}

TEST_F(MRUListTest, ShortensCaptions) {
  using enum TVUXMRUDisplay;
  list.SetMenuItem(&open);
  list.SetStyle(msCreateSubMenu);
  EXPECT_FALSE(open.Enabled());
  list.Add("C:\\Work\\Drawings\\Harbour\\R&D.txt");
  EXPECT_TRUE(open.Enabled());
  const std::tuple<int, TVUXMRUDisplay, const char*> kCases[] = {
      {255, mdFileName, "C:\\Work\\Drawings\\Harbour\\R&&D.txt"},
      {20, mdFileName, "C:\\Work\\Drawings\\...\\R&&D.txt"},
      {13, mdFileName, "C:\\Work\\...\\R&&D.txt"},
      {13, mdDefault, "C:\\Work\\Dr..."},
      {12, mdDefault, "R&&D.txt"},
  };
  for (const auto& [length, display, caption] : kCases) {
    SCOPED_TRACE(testing::Message() << length << " " << EnumName(display));
    list.SetMaxLength(static_cast<std::uint8_t>(length));
    list.SetDisplay(display);
    EXPECT_EQ(CaptionsOf(open), caption);
  }
}

TEST_F(MRUListTest, ClicksReorderRemoveAndClear) {
  auto& button = Add<TVUXSpeedButton>();
  list.SetOptions({moShowAccel, moSubClearOption});
  list.SetButton(&button);
  list.AddItems(TStringList{"a", "b", "gone"});
  list.OnClick = [](TObject*, std::string_view name, bool& remove) { remove = name == "gone"; };
  const TMenuItem& items = button.DropDownMenu()->Items();
  items.Items(2)->Click();
  items.Items(1)->Click();
  EXPECT_EQ(CaptionsOf(items), "&1 b|&2 a|-|Clear List...");

  list.SetShared(true);
  items.Items(1)->Click();
  items.Items(3)->Click();
  EXPECT_EQ(list.Entries().CommaText(), "b,a");

  list.SetShared(false);
  const TModalAnswer answer("Yes");
  items.Items(3)->Click();
  EXPECT_EQ(CaptionsOf(items), "(None)");
  list.Free();
  EXPECT_EQ(button.DropDownMenu(), nullptr);
}

TEST_F(MRUListTest, SurvivesInTheStorage) {
  const TTempFolder folder;
  auto& storage = Add<TVUXIniCtrl>();
  storage.SetTarget(TVUXIniTarget::itIniFile);
  storage.SetIniPrefix(TVUXPathPrefix::ppFixed);
  storage.SetIniFile(folder.Path("Recent.ini"));
  list.SetIniUse(TVUXIniUse::ioUseLink);
  list.SetIniLink(&storage);
  list.AddItems(TStringList{"a", "b"});
  list.WriteData();
  list.RemoveAll();
  list.ReadData();
  EXPECT_EQ(list.Entries().CommaText(), "a,b");
}

}  // namespace
}  // namespace vux::test
