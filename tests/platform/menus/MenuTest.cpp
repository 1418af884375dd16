/*
 * Checks menus, shortcuts and actions on a real form. `AddItem` and `AddMenuBar` build menus owned
 * by the fixture's form, and `Outline` reads back what the system shows, so the tests compare the
 * system's menu and not the items' own state. Clicks are recorded in `log` by caption, or by
 * handlers that a test puts in place of the logging one.
 */
#include <tests/support/FormTest.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/windowing/ActionList.h>
#include <vux/platform/windowing/PopupMenu.h>

namespace vux {
namespace {

/// The system's menu as text: "Open,Recent(One,Two),-,*Checked".
std::string Outline(HMENU menu) {
  std::string outline;
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    // Emptied for each position, so an entry without text, such as a separator, is written as "-".
    // Text beyond 63 characters is cut off.
    char text[64] = "";
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    if (position > 0) outline += ',';
    if (GetMenuState(menu, position, MF_BYPOSITION) & MF_CHECKED) outline += '*';
    outline += text[0] != '\0' ? text : "-";
    // A submenu is outlined by the same function and set in brackets after its parent.
    if (const HMENU submenu = GetSubMenu(menu, position)) outline += '(' + Outline(submenu) + ')';
  }
  return outline;
}

class MenuTest : public test::TFormTest {
 protected:
  TMenuItem& AddItem(TMenuItem& parent, std::string_view caption) {
    TMenuItem& item = *Create<TMenuItem>(form.Get());
    item.SetCaption(caption);
    // The caption is read at the time of the click. The handler refers to the item itself, which
    // is sound because the item owns the handler.
    item.OnClick = [this, &item](TObject*) { log += item.Caption() + ' '; };
    parent.Add(&item);
    return item;
  }

  TMainMenu& AddMenuBar() {
    TMainMenu& menu = *Create<TMainMenu>(form.Get());
    form->SetMenu(&menu);
    return menu;
  }

  // Captions in the order clicked, each followed by a space.
  std::string log;
};

TEST_F(MenuTest, TheMenuBarFollowsTheItems) {
  TMainMenu& menu = AddMenuBar();
  TMenuItem& file = AddItem(menu.Items(), "File");
  TMenuItem& open = AddItem(file, "Open");
  open.SetShortCut(TextToShortCut("Ctrl+O"));
  AddItem(file, "-");
  TMenuItem& recent = AddItem(file, "Recent");
  TMenuItem& one = AddItem(recent, "One");
  EXPECT_EQ(Outline(GetMenu(form->Handle())), "File(Open\tCtrl+O,-,Recent(One))");

  // With its one child hidden, Recent has no visible submenu and loses its brackets. Moving it to
  // index 0 puts it before the separator, and recreating the window checks that the bar is
  // attached to the new one.
  one.SetVisible(false);
  open.Free();
  recent.SetMenuIndex(0);
  form->RecreateWnd();
  EXPECT_EQ(Outline(GetMenu(form->Handle())), "File(Recent,-)");

  // The item is owned by the form, not by the menu, yet freeing the menu takes it along, hidden as
  // it is.
  const TLifeGuard one_alive(&one);
  menu.Free();
  EXPECT_FALSE(one_alive);
  EXPECT_EQ(GetMenu(form->Handle()), nullptr);
}

TEST_F(MenuTest, RadioItemsOfAGroupExcludeEachOther) {
  TMainMenu& menu = AddMenuBar();
  TMenuItem& view = AddItem(menu.Items(), "View");
  for (const char* caption : {"A", "B", "C"}) {
    TMenuItem& item = AddItem(view, caption);
    item.SetRadioItem(true);
    item.SetAutoCheck(true);
  }
  // A and B stay together in the default group, while C gets one of its own.
  view.Items(2)->SetGroupIndex(1);
  // C is checked, then A, then B, which clears A but not C. The second click on B leaves it
  // checked, since a radio item is not switched off by clicking it.
  for (const int index : {2, 0, 1, 1}) view.Items(index)->Click();
  EXPECT_EQ(Outline(view.Handle()), "A,*B,*C");
}

TEST_F(MenuTest, RefusesAnItemTwiceAndCycles) {
  TMenuItem& top = *Create<TMenuItem>(form.Get());
  TMenuItem& inner = AddItem(top, "Inner");
  // `inner` already sits in `top`, so adding it again is refused, as is putting `top` inside its
  // own child. Index 1 is one past that single child.
  EXPECT_THROW(top.Add(&inner), EInvalidOperation);
  EXPECT_THROW(inner.Add(&top), EInvalidOperation);
  EXPECT_THROW(top.Delete(1), EListError);
}

TEST_F(MenuTest, AShortCutOpensThePathAndClicksTheItem) {
  TMenuItem& edit = AddItem(AddMenuBar().Items(), "Edit");
  TMenuItem& paste = AddItem(edit, "Paste");
  paste.SetShortCut(TextToShortCut("Ctrl+V"));
  // Without Ctrl the key means nothing to the menu, so the log holds just the second press.
  test::PressKey('V');
  test::PressKey('V', {TShiftKey::ssCtrl});
  EXPECT_EQ(log, "Edit Paste ");

  // The parent's handler runs before the item is clicked, as when a user opens the menu. It can
  // therefore still disable Paste, and the shortcut then does nothing.
  edit.OnClick = [&](TObject*) { paste.SetEnabled(false); };
  test::PressKey('V', {TShiftKey::ssCtrl});
  EXPECT_EQ(log, "Edit Paste ");
}

TEST_F(MenuTest, APopupClicksAfterItHasReturnedAndMayBeFreedByThat) {
  const TWeakRef menu = Create<TPopupMenu>(form.Get());
  // Runs just before the menu shows. `Popup` does not return while the menu is open, so the key
  // that picks "&Second" by its letter has to be posted from here.
  menu->OnPopup = [&](TObject*) {
    AddItem(menu->Items(), "&First");
    AddItem(menu->Items(), "&Second").OnClick = [&](TObject*) { menu->Free(); };
    PostMessageA(form->Handle(), WM_CHAR, 's', 0);
  };
  menu->Popup(50, 50);
  // The choice is made, but its click waits in the message queue. That is what lets the handler
  // free the menu without `Popup` still working on it.
  EXPECT_TRUE(menu);
  test::Pump();
  EXPECT_FALSE(menu);
}

TEST_F(MenuTest, ClientsFollowAndExecuteTheirAction) {
  TAction& action = *Create<TAction>(form.Get());
  action.SetActionList(Create<TActionList>(form.Get()));
  action.SetCaption("Bold");
  action.SetAutoCheck(true);
  action.SetShortCut(TextToShortCut("F7"));
  std::vector<TComponent*> callers;
  action.OnExecute = [&](TObject*) { callers.push_back(action.ActionComponent()); };
  TMenuItem& item = *Create<TMenuItem>(form.Get());
  item.SetAction(&action);
  auto& button = Add<TButton>(Bounds(8, 8, 75, 25));
  button.SetAction(&action);

  item.Click();
  button.Click();
  test::PressKey(VK_F7);
  // The action knows which client set it off; a shortcut has none, hence null. Three executions
  // switch the check mark on, off and on again, so the item ends up checked.
  EXPECT_EQ(callers, (std::vector<TComponent*>{&item, &button, nullptr}));
  EXPECT_TRUE(item.Checked());
  EXPECT_EQ(button.Caption(), "Bold");

  // The action is updated before it executes, so this handler disables it in time and the click
  // adds no fourth caller.
  action.OnUpdate = [&](TObject*) { action.SetEnabled(false); };
  item.Click();
  EXPECT_EQ(callers.size(), 3u);
  EXPECT_FALSE(item.Enabled() || button.Enabled());

  // Freeing the list must leave both clients without an action instead of with a dangling one.
  action.ActionList()->Free();
  EXPECT_EQ(item.Action(), nullptr);
  EXPECT_EQ(button.Action(), nullptr);
}

TEST(MenuForm, StoresTheTreeAndLeavesTheActionsValuesOut) {
  // The reader creates components by class name, so the classes must be registered first.
  RegisterClasses<TForm, TPopupMenu, TMenuItem, TActionList, TAction>();
  // The items name the action `Copy` before it has been read, so such references can be settled
  // only after the whole form is there.
  const TOwned<TComponent> loaded = ReadComponentText(R"(
    object Form: TForm
      object Popup: TPopupMenu
        object Edit: TMenuItem
          Caption = 'Edit'
          object CopyItem: TMenuItem
            Action = Copy
          end
          object OwnItem: TMenuItem
            Action = Copy
            Caption = 'Mine'
          end
        end
      end
      object Actions: TActionList
        object Copy: TAction
          Caption = 'Duplicate'
          ShortCut = 16451
        end
      end
    end)");
  const std::string text = ComponentToText(*loaded);
  // The first and last occurrence coincide: the caption is stored with the action and not again
  // with CopyItem, which takes it from there.
  EXPECT_EQ(text.find("Duplicate"), text.rfind("Duplicate"));
  const TOwned<TComponent> copy = ReadComponentText(text);
  // 'Mine' survives because it differs from the action's caption; the shortcut 16451 reaches both
  // items as Ctrl+C.
  EXPECT_EQ(Outline(copy->Get<TPopupMenu>("Popup").Handle()), "Edit(Duplicate\tCtrl+C,Mine\tCtrl+C)");
}

}  // namespace
}  // namespace vux
