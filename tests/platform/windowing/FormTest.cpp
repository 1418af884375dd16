/*
 * Exercises form behaviour through real windows and simulated input: focus, activation, closing,
 * modal loops, borders, placement, painting, nesting, MDI and scrolling. Most tests bind events to
 * a shared trace, drive the form with keys, clicks or window messages, and compare the collected
 * names, so the order of events matters as much as their number. Taking the trace also empties it,
 * which is how setup noise is discarded before the part under test. Where messages may still be
 * queued, the tests pump them before looking at the result.
 */
#include <tests/platform/windowing/Probes.h>
#include <tests/support/FormTest.h>
#include <tests/support/Modal.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/Panel.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Screen.h>

namespace vux {
namespace {

using enum TCloseAction;
using enum TFormBorderStyle;
using enum TFormStyle;
using enum TShiftKey;
using enum TWindowState;

class FormTest : public test::TFormTest {
 protected:
  // Logs "+name" on entry and "-name" on exit. The handlers keep a pointer to the log, so the log
  // has to outlive the control.
  template <class T>
  T& AddWatched(const std::string& name, const TRect& bounds, TWinControl* parent = nullptr) {
    T& control = Add<T>(bounds, parent);
    control.OnEnter = log.Handler("+" + name);
    control.OnExit = log.Handler("-" + name);
    return control;
  }

  // The fixture's form owns the new one, so a test need not free it. It stays hidden until it is
  // shown.
  TForm& AddForm(const TRect& bounds = Bounds(520, 100, 200, 150)) {
    TForm& other = *Create<TForm>(form.Get());
    other.SetBoundsRect(bounds);
    return other;
  }

  // Members of this class are destroyed before those of its base, so without the reset the log
  // would go first and an event raised while the form is torn down would write into a dead object.
  ~FormTest() override { form.Reset(); }  // while the log is still there

  test::TTrace log;
};

TEST_F(FormTest, TabAndMouseLeaveAndEnterControlsAndTheirParents) {
  auto& first = AddWatched<TEdit>("first", Bounds(10, 10, 80, 22));
  auto& panel = AddWatched<TPanel>("panel", Bounds(10, 50, 200, 100));
  auto& inner = AddWatched<TButton>("inner", Bounds(10, 10, 80, 22), &panel);
  auto& sibling = AddWatched<TButton>("sibling", Bounds(10, 40, 80, 22), &panel);

  test::PressKey(VK_TAB);
  test::PressKey(VK_TAB);
  EXPECT_EQ(log.Take(), "+first -first +panel +inner");
  EXPECT_EQ(Screen().ActiveControl(), &inner);

  // The panel holds two buttons, so Up from the first lands on the last. Shift+Tab then leads back
  // to inner, and the entries of both moves are dropped.
  test::PressKey(VK_UP);  // wraps within the panel
  EXPECT_EQ(form->ActiveControl(), &sibling);
  test::PressKey(VK_TAB, {ssShift});
  log.Take();

  // The focus must move to the new window silently: an exit or entry logged here would show up in
  // the trace taken after the click.
  inner.RecreateWnd();
  EXPECT_TRUE(inner.Focused());
  test::Click(first);
  EXPECT_EQ(log.Take(), "-inner -panel +first");

  // Hiding the focused control logs its exit, but no other control is entered in its place.
  first.Hide();
  EXPECT_EQ(log.Take(), "-first");
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_THROW(first.SetFocus(), EInvalidOperation);
}

TEST_F(FormTest, AnExitHandlerMayKeepTheFocusOrFreeTheNextControl) {
  auto& first = AddWatched<TEdit>("first", Bounds(10, 10, 80, 22));
  auto& second = AddWatched<TEdit>("second", Bounds(10, 40, 80, 22));
  first.SetFocus();
  // This replaces the logging handler, so no "-first" can appear. The second "+first" comes from
  // taking the focus back, and second is never entered.
  first.OnExit = [&](TObject*) { first.SetFocus(); };
  test::PressKey(VK_TAB);
  EXPECT_TRUE(first.Focused());
  EXPECT_EQ(form->ActiveControl(), &first);
  EXPECT_EQ(log.Take(), "+first +first");

  // Now the destination dies while the focus is on its way to it. First is the only control this
  // test has left, so it must have the focus after the further Tab.
  first.OnExit = [&](TObject*) { second.Free(); };
  test::PressKey(VK_TAB);
  test::PressKey(VK_TAB);
  EXPECT_TRUE(first.Focused());
}

TEST_F(FormTest, EachFormKeepsItsActiveControl) {
  // Comes before the watched edit, so a form that focused its first control on return, instead of
  // the remembered one, would fail.
  Add<TEdit>(Bounds(10, 10, 80, 22));
  auto& edit = AddWatched<TEdit>("edit", Bounds(10, 40, 80, 22));
  edit.SetFocus();
  TForm& other = AddForm();
  auto& other_edit = Add<TEdit>(Bounds(10, 10, 80, 22), &other);
  form->OnActivate = log.Handler("+form");
  form->OnDeactivate = log.Handler("-form");
  other.OnActivate = log.Handler("+other");
  other.OnDeactivate = log.Handler("-other");
  Screen().OnActiveFormChange = log.Handler("change");
  log.Take();

  other.Show();
  test::Pump();
  EXPECT_TRUE(other_edit.Focused());
  EXPECT_EQ(Screen().Forms(0), &other);
  EXPECT_FALSE(form->Active());
  other.Close();
  test::Pump();
  EXPECT_TRUE(edit.Focused());
  // Neither "-edit" nor "+edit" appears: switching forms does not count as leaving the active
  // control. The screen reports its change after both forms have had their events.
  EXPECT_EQ(log.Take(), "-form +other change -other +form change");
  // The screen is not owned by this test, and its handler points into the log, so it has to be
  // unbound before the log is destroyed.
  Screen().OnActiveFormChange = nullptr;
}

TEST_F(FormTest, KeyPreviewSeesKeysFirst) {
  auto& edit = Add<TEdit>(Bounds(10, 10, 80, 22));
  edit.SetFocus();
  form->SetKeyPreview(true);
  // Setting the key to zero swallows it: of "axb", the edit receives only "a" and "b".
  form->OnKeyPress = [](TObject*, char& key) { key = key == 'x' ? '\0' : key; };
  test::TypeText("axb");
  EXPECT_EQ(edit.Text(), "ab");
}

TEST_F(FormTest, ClosingAsksFirstAndThenActsAsTold) {
  const TWeakRef<TForm> other = &AddForm();
  bool agrees = false;
  TCloseAction chosen = caNone;
  other->OnCloseQuery = [&](TObject*, bool& can_close) { can_close = agrees; };
  other->OnClose = [&](TObject*, TCloseAction& action) { action = chosen; };
  other->OnHide = log.Handler("hide");
  other->OnDestroy = log.Handler("destroy");
  other->Show();

  // The query still refuses here, so caHide must not be acted on; otherwise the trace would hold
  // one more "hide". The next attempt is agreed to, but caNone leaves the form open.
  chosen = caHide;
  other->Close();
  agrees = true;
  chosen = caNone;
  SendMessageA(other->Handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(other->Visible());

  // caFree only schedules the destruction: the object must outlive Close, and goes once messages
  // are pumped. The weak reference makes that moment visible.
  chosen = caFree;
  other->Close();
  ASSERT_TRUE(other);
  test::Pump();
  EXPECT_FALSE(other);
  EXPECT_EQ(log.Take(), "hide destroy");
  EXPECT_TRUE(form->Active());
}

TEST_F(FormTest, AModalFormDisablesTheOthersUntilItAgreesToClose) {
  auto& edit = AddWatched<TEdit>("edit", Bounds(10, 10, 80, 22));
  edit.SetFocus();
  form->OnActivate = form->OnDeactivate = log.Handler("underneath");
  log.Take();
  TForm& dialog = AddForm();
  dialog.SetBorderStyle(bsDialog);
  dialog.SetPosition(TPosition::poOwnerFormCenter);
  auto& ok = Add<TButton>(Bounds(10, 10, 75, 25), &dialog);
  ok.SetModalResult(mrOk);
  int queries = 0;
  dialog.OnCloseQuery = [&](TObject*, bool& can_close) {
    // Refuses the first query only, and posts another close request in its place. The click on OK
    // is thus turned down, and the posted WM_CLOSE, being query 2, ends the loop with mrCancel
    // instead of mrOk.
    can_close = ++queries > 1;
    if (!can_close) PostMessageA(dialog.Handle(), WM_CLOSE, 0, 0);
  };

  // Has to be set up before ShowModal, which does not return until the dialog has closed.
  const test::TModalAnswer first([&](HWND) {
    EXPECT_FALSE(IsWindowEnabled(form->Handle()));
    EXPECT_EQ(dialog.Left(), form->Left() + (form->Width() - dialog.Width()) / 2);
    test::Click(ok);
  });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  const test::TModalAnswer second([&](HWND) { test::PressKey(VK_RETURN); });
  EXPECT_EQ(dialog.ShowModal(), mrOk);

  test::Pump();
  EXPECT_FALSE(dialog.Visible());
  EXPECT_TRUE(IsWindowEnabled(form->Handle()));
  EXPECT_TRUE(edit.Focused());
  // Opening and closing the dialog twice must raise neither the activation events of the form
  // underneath nor exit and enter on its edit.
  EXPECT_EQ(log.Take(), "");
  // A form that is already visible cannot be shown modally.
  EXPECT_THROW(form->ShowModal(), EInvalidOperation);
}

TEST_F(FormTest, AModalFormMayEndInOnShowOrBeFreed) {
  TForm& dialog = AddForm();
  // The result is set before any input arrives, so ShowModal has to notice it and return without
  // waiting for an answer.
  dialog.OnShow = [&](TObject*) { dialog.SetModalResult(mrYes); };
  EXPECT_EQ(dialog.ShowModal(), mrYes);

  // Only the other form is examined after this call, because the dialog may no longer exist.
  dialog.OnShow = [&](TObject*) { dialog.Release(); };
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_TRUE(IsWindowEnabled(form->Handle()));
  EXPECT_TRUE(form->Active());
}

TEST_F(FormTest, TheClientSizeHoldsForEveryBorderAndANewWindowIsNotAnnounced) {
  for (const TFormBorderStyle border : TSet<TFormBorderStyle>::All()) {
    const auto other = CreateOwned<TForm>();
    other->SetClientSize({250, 120});
    other->SetBorderStyle(border);
    // Read before the form is shown: the outer bounds worked out for this border must equal those
    // of the real window, with the client area still 250 by 120.
    const TRect predicted = other->BoundsRect();
    other->Show();
    EXPECT_EQ(other->ClientRect().Size(), TSize(250, 120)) << EnumName(border);
    EXPECT_EQ(other->BoundsRect(), predicted) << EnumName(border);
  }

  auto& edit = AddWatched<TEdit>("edit", Bounds(10, 10, 80, 22));
  edit.SetFocus();
  form->OnShow = form->OnHide = log.Handler("announced");
  log.Take();
  // Changing the border of a visible form replaces its window, yet OnShow, OnHide and the edit's
  // own events must all stay quiet.
  form->SetBorderStyle(bsToolWindow);
  test::Pump();
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  EXPECT_TRUE(edit.Focused());
  EXPECT_EQ(log.Take(), "");
}

TEST_F(FormTest, PositionAndWindowState) {
  TForm& centered = AddForm();
  centered.SetPosition(TPosition::poScreenCenter);
  centered.Show();
  // The form is 200 by 150, so on a screen of 1920 by 1080 its corner would be at 860, 465.
  EXPECT_EQ(centered.BoundsRect().TopLeft(), TPoint((Screen().Width() - 200) / 2, (Screen().Height() - 150) / 2));

  TForm& moved = AddForm();
  moved.SetPosition(TPosition::poDefault);
  // Explicit bounds given after poDefault must win over a place chosen by the system, and must
  // survive being maximized as the bounds to restore.
  moved.SetBounds(33, 44, 210, 160);
  moved.SetWindowState(wsMaximized);
  moved.Show();
  EXPECT_TRUE(IsZoomed(moved.Handle()));
  SendMessageA(moved.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_EQ(moved.WindowState(), wsNormal);
  EXPECT_EQ(moved.BoundsRect(), Bounds(33, 44, 210, 160));
}

TEST_F(FormTest, OnPaintDrawsUnderTheControls) {
  form->OnPaint = [&](TObject*) { form->Canvas().FillRect(Bounds(0, 0, 50, 50), clRed); };
  Add<TPanel>(Bounds(25, 0, 50, 50));
  form->Invalidate();
  // The panel covers x from 25 on, so of the red square of 50 by 50 only the left 25 columns
  // remain, 1250 pixels.
  EXPECT_EQ(test::CountPixels(test::CaptureScreen(*form), clRed), 25 * 50);
}

TEST_F(FormTest, AFormServesAsAControlAndRemembersItsActiveControl) {
  auto& outside = Add<TEdit>(Bounds(10, 10, 80, 22));
  TForm& page = AddForm(Bounds(10, 50, 200, 100));
  page.SetBorderStyle(bsNone);
  page.OnShow = log.Handler("show");
  Add<TEdit>(Bounds(10, 10, 80, 22), &page);
  auto& inside = Add<TEdit>(Bounds(10, 40, 80, 22), &page);
  page.SetParent(form.Get());
  page.Show();
  EXPECT_EQ(GetParent(page.Handle()), form->Handle());
  EXPECT_EQ(log.Take(), "show");

  test::Click(inside);
  // Inside is the last stop on the page, so Tab leaves the nested form for the outer one. Focusing
  // the page afterwards returns to inside, not to the page's first edit.
  test::PressKey(VK_TAB);
  EXPECT_TRUE(outside.Focused());
  page.SetFocus();
  EXPECT_TRUE(inside.Focused());
  EXPECT_EQ(form->ActiveControl(), &inside);

  page.SetParent(nullptr);
  EXPECT_TRUE(IsWindowVisible(page.Handle()));
  EXPECT_FALSE(IsChild(form->Handle(), page.Handle()));
}

TEST_F(FormTest, MDIChildrenLiveInTheRoomThatAlignedControlsLeave) {
  form->SetFormStyle(fsMDIForm);
  Add<TPanel>(Bounds(0, 0, 10, 30)).SetAlign(TAlign::alTop);
  TRect client;
  GetWindowRect(form->ClientHandle(), &client);
  // GetWindowRect answers in screen coordinates, hence the shift by the client origin. The panel
  // takes the top 30 pixels, which leaves 30 to 300 for the children.
  EXPECT_EQ(client, TRect(0, 30, 400, 300).Moved(form->ClientOrigin()));

  TForm& first = AddForm(Bounds(0, 0, 150, 100));
  TForm& second = AddForm(Bounds(160, 0, 150, 100));
  auto& first_edit = Add<TEdit>(Bounds(5, 5, 80, 22), &first);
  auto& second_edit = Add<TEdit>(Bounds(5, 5, 80, 22), &second);
  first.SetFormStyle(fsMDIChild);
  second.SetFormStyle(fsMDIChild);
  test::Pump();
  EXPECT_EQ(form->MDIChildCount(), 2);
  EXPECT_EQ(form->ActiveMDIChild(), &second);
  EXPECT_TRUE(second_edit.Focused());
  EXPECT_THROW(first.Hide(), EInvalidOperation);

  test::Click(first_edit);
  EXPECT_EQ(form->ActiveMDIChild(), &first);
  EXPECT_TRUE(first.Active() && !second.Active());
  test::PressKey(VK_F6, {ssCtrl});
  EXPECT_TRUE(second_edit.Focused());

  second.OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  test::PressKey(VK_F4, {ssCtrl});
  EXPECT_EQ(form->MDIChildCount(), 1);
  EXPECT_TRUE(first_edit.Focused());

  form->RecreateWnd();
  EXPECT_TRUE(IsWindowVisible(first.WindowHandle()));
  // One child's refusal is enough to keep the whole MDI form open.
  first.OnCloseQuery = [](TObject*, bool& can_close) { can_close = false; };
  EXPECT_FALSE(form->CloseQuery());
}

TEST_F(FormTest, ScrollBarsFollowTheChildren) {
  TControlScrollBar& horz = form->HorzScrollBar();
  TControlScrollBar& vert = form->VertScrollBar();
  auto& top = Add<TPanel>(Bounds(0, 0, 10, 20));
  top.SetAlign(TAlign::alTop);
  auto& edit = Add<TEdit>(Bounds(300, 30, 100, 22));
  EXPECT_FALSE(horz.IsScrollBarVisible() || vert.IsScrollBarVisible());

  // The edit ends at x = 400, exactly the client width. The vertical bar narrows that area, so the
  // edit no longer fits across either.
  edit.SetTop(600);  // the one bar makes the other necessary
  EXPECT_TRUE(horz.IsScrollBarVisible() && vert.IsScrollBarVisible());
  EXPECT_EQ(vert.Range(), 600 + edit.Height());

  SendMessageA(form->Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
  // One line is 8 pixels, and aligned controls scroll along with the rest.
  EXPECT_EQ(top.Top(), -8);
  edit.SetFocus();
  // Focusing scrolls just far enough to bring the edit into view, so its corner meets that of the
  // client area.
  EXPECT_EQ(edit.BoundsRect().BottomRight(), form->ClientRect().BottomRight());
  vert.SetPosition(INT_MAX);
  EXPECT_EQ(vert.Position(), vert.Range() - form->ClientHeight());

  // With nothing left outside the client area, both bars go, the scroll offset is undone and the
  // panel regains its full width.
  edit.Hide();
  EXPECT_FALSE(horz.IsScrollBarVisible() || vert.IsScrollBarVisible());
  EXPECT_EQ(top.BoundsRect(), Bounds(0, 0, 400, 20));

  // A range set by hand turns automatic scrolling off, so the bar stays although no child needs
  // it.
  vert.SetRange(1000);
  EXPECT_FALSE(form->AutoScroll());
  EXPECT_TRUE(vert.IsScrollBarVisible());
}

}  // namespace
}  // namespace vux
