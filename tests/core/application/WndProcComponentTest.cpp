/*
 * Checks how components hook themselves into a form's window procedure, by sending a private
 * message and reading the marks that the hooks leave in a shared string. The newest hook sees a
 * message first and passes it to older ones through Base::WndProc, so "cba" stands for three hooks
 * created in the order a, b, c. Init attaches a component made in code, and loading it from a form
 * does so by itself. Hooks do not outlive their window, so after it is destroyed they have to be
 * attached again.
 */
#include <gtest/gtest.h>
#include <vux/core/application/VUXWndProcComponent.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/DataModule.h>
#include <vux/platform/windowing/Form.h>

namespace vux {
namespace {

constexpr UINT kProbe = WM_APP + 1;

/// Notes its mark when it sees the probe, and a cross for WM_DESTROY.
class TSpy : public TVUXWndProcComponent {
  VUX_CLASS(TSpy, TVUXWndProcComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TSpy(std::string& log, char mark, bool use_form_window = false) : log_(log), mark_(mark) {
    if (use_form_window) UseFormWindow();
  }

 protected:
  void WndProc(TMessage& message) override {
    if (message.Msg == kProbe) log_ += mark_;
    // The mark is noted before the message is passed on, so the log gives the order in which hooks
    // are entered.
    if (message.Msg == WM_DESTROY) log_ += {'x', mark_};
    Base::WndProc(message);
  }

  bool AppWndProc(TMessage& message) override {
    if (message.Msg == kProbe) log_ += '@';
    // False leaves the message unhandled for the application window.
    return false;
  }

 private:
  std::string& log_;
  char mark_;
};

// HandleApp has to be published for the form text in the loading test to set it.
void TSpy::Describe(TClassBuilder<Self>& type) { type.Publish({"Enabled", "HandleApp"}); }

class WndProcComponent : public testing::Test {
 protected:
  TSpy& Hooked(TComponent& owner, char mark) {
    TSpy& spy = *Create<TSpy>(&owner, log, mark);
    spy.Init();
    return spy;
  }

  std::string Probe(HWND window) {
    log.clear();
    // SendMessage returns only after the hooks have run, so the log is complete here.
    SendMessageA(window, kProbe, 0, 0);
    return log;
  }

  // Declared before the form and thus destroyed after it: the form owns the spies, which may still
  // write here while its window goes away.
  std::string log;
  TOwned<TForm> form = CreateOwned<TForm>();
};

TEST_F(WndProcComponent, HooksComeAndGoInAnyOrder) {
  TSpy& first = Hooked(*form, 'a');
  TSpy& second = Hooked(*form, 'b');
  TSpy& third = Hooked(*form, 'c');
  EXPECT_FALSE(third.NewWndProc());
  EXPECT_EQ(Probe(form->Handle()), "cba");
  first.SetEnabled(false);
  EXPECT_EQ(Probe(form->Handle()), "cb");
  // Enabling again attaches the hook as the newest, not in its old place. The order is now a, c,
  // b, and "ab" once c is freed.
  first.SetEnabled(true);
  third.Free();
  EXPECT_EQ(Probe(form->Handle()), "ab");
  second.SilentRemove();
  EXPECT_EQ(Probe(form->Handle()), "a");
  EXPECT_FALSE(second.Enabled());
}

TEST_F(WndProcComponent, LoadingHooksAndAloneMaySetHandleApp) {
  TSpy& spy = *Create<TSpy>(form.Get(), log, 'a');
  // Ignored, because the component has neither been loaded nor initialised; nor is it hooked to
  // the form yet.
  spy.SetHandleApp(true);
  EXPECT_FALSE(spy.HandleApp());
  EXPECT_EQ(Probe(form->Handle()), "");

  ReadComponentText("object TSpy HandleApp = True end", spy);
  EXPECT_EQ(Probe(form->Handle()), "a");
  EXPECT_EQ(Probe(Application().Handle()), "@");
  // Disabling removes the hook on the application's window as well as the one on the form.
  spy.SetEnabled(false);
  EXPECT_EQ(Probe(Application().Handle()), "");
}

TEST_F(WndProcComponent, NeedsAWindowAndAtDesignTimeLeave) {
  const TOwned<TDataModule> module = CreateOwned<TDataModule>();
  EXPECT_FALSE(Hooked(*module, 'a').IsHooked());

  form->SetDesigning(true);
  TSpy& spy = Hooked(*form, 'b');
  EXPECT_FALSE(spy.IsHooked());
  spy.SetDesignEnabled(true);
  EXPECT_EQ(Probe(form->Handle()), "b");
  // At design time this switch attaches and detaches at once, without another Init.
  spy.SetDesignEnabled(false);
  EXPECT_FALSE(spy.IsHooked());
}

TEST_F(WndProcComponent, HooksEndWithTheWindowAndCanTakeTheNextOne) {
  TSpy& oldest = Hooked(*form, 'a');
  TSpy& newest = Hooked(*form, 'b');
  form->RecreateWnd();
  // Both hooks see WM_DESTROY, the newest first. Neither moves to the new window until Init is
  // called, and the order of those calls decides the new order.
  EXPECT_EQ(log, "xbxa");
  oldest.Init();
  newest.Init();
  EXPECT_EQ(Probe(form->Handle()), "ba");
}

/// A window that Windows takes down with a foreign parent or owner: the hooks pass its last message on, so that the
/// form knows it has none, gets a new one when used again, and the hooks follow it there.
TEST_F(WndProcComponent, AWindowDestroyedFromOutsideIsForgottenAndReplaced) {
  TSpy& a = Hooked(*form, 'a');
  TSpy& b = Hooked(*form, 'b');
  for (const bool as_parent : {true, false}) {
    SCOPED_TRACE(as_parent ? "parent" : "owner");
    const HWND foreign = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 80, 80, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(foreign, nullptr);
    if (as_parent) form->SetParentWindow(foreign);
    // For a top-level window this sets the owner, and Windows destroys owned windows together with
    // their owner.
    if (!as_parent) SetWindowLongPtrA(form->Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(foreign));
    // In the second pass both are still hooked; Init does not attach them twice, or the probe
    // would return more than "ba".
    a.Init();
    b.Init();
    ASSERT_EQ(Probe(form->Handle()), "ba");

    log.clear();
    DestroyWindow(foreign);
    EXPECT_EQ(log, "xbxa");
    EXPECT_FALSE(form->HandleAllocated());
    EXPECT_FALSE(a.IsHooked() || b.IsHooked());
    // Cleared beforehand because calls that succeed need not reset the last error.
    SetLastError(ERROR_SUCCESS);
    a.SetEnabled(false);  // the older hook, too, has let go of the dead window
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);

    // The destroyed parent has to go before the form gets a new window. The caption is set while
    // there is none, and must reach the window created later.
    form->SetParentWindow(nullptr);
    form->SetCaption("again");
    a.SetEnabled(true);
    b.Init();
    EXPECT_EQ(Probe(form->Handle()), "ba");
    char caption[8] = {};
    GetWindowTextA(form->Handle(), caption, sizeof caption);
    EXPECT_STREQ(caption, "again");
  }
}

TEST_F(WndProcComponent, OnMDIFormsHooksTheClientAndKeepsAChildsDestroy) {
  form->SetFormStyle(TFormStyle::fsMDIForm);
  Application().SetMainForm(form.Get());
  Hooked(*form, 'c');
  Create<TSpy>(form.Get(), log, 'f', true)->Init();
  // On an MDI form the hook goes to the client window by default, and to the frame only after
  // UseFormWindow.
  EXPECT_EQ(Probe(form->ClientHandle()), "c");
  EXPECT_EQ(Probe(form->Handle()), "f");

  TOwned<TForm> child = CreateOwned<TForm>();
  child->SetFormStyle(TFormStyle::fsMDIChild);
  Hooked(*child, 'a');
  TSpy& newest = Hooked(*child, 'b');
  log.clear();
  SendMessageA(form->ClientHandle(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(child->Handle()), 0);
  // For an MDI child the newest hook does not pass WM_DESTROY on, so a leaves no mark. The hook is
  // still released and the form knows that its window is gone.
  EXPECT_EQ(log, "xb");
  EXPECT_FALSE(newest.IsHooked());
  EXPECT_FALSE(child->HandleAllocated());
}

}  // namespace
}  // namespace vux
