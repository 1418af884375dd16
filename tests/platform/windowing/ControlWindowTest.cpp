/*
 * Checks how controls live with their windows: creation and recreation, painting, threads, message
 * hooks, window subclasses, exceptions and design mode. Controls are made on the fixture's form
 * and given messages, some of them from a second thread. Hooks, subclasses and handlers note what
 * they hear, so that the order of the notes shows the path of a message. A message sent to a
 * window from another thread is answered only while the window's own thread reads messages, which
 * is why such tests pump while they wait. What a test lends to the application or the form, such
 * as a handler or a designer, is taken back at its end.
 */
#include <tests/platform/windowing/Probes.h>
#include <tests/support/Leaks.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/DesignerHook.h>
#include <vux/platform/windowing/HelperWindow.h>
#include <vux/platform/windowing/MessageHook.h>
#include <vux/platform/windowing/WindowSubclass.h>

#include <commctrl.h>

#include <atomic>
#include <thread>

namespace vux::test {
namespace {

using ControlWindow = TFormTest;

TEST_F(ControlWindow, RefusesImpossibleParents) {
  const auto orphan = CreateOwned<TPane>();
  // Without a parent there can be no window, but text can still be measured.
  EXPECT_THROW(orphan->Handle(), EInvalidOperation);
  EXPECT_GT(orphan->Canvas().TextWidth("measured all the same"), 0);
  auto& child = Add<TPane>(TRect(), orphan.Get());
  // The child already sits in the orphan, so this would close a circle of parents.
  EXPECT_THROW(orphan->SetParent(&child), EInvalidOperation);
}

TEST_F(ControlWindow, AnotherThreadCannotSendControlMessages) {
  auto& pane = Add<TPane>(Bounds(0, 0, 100, 100));
  Add<TPane>(Bounds(0, 0, 50, 50), &pane);
  const HWND window = pane.Handle();
  // As another program would send them: with numbers that this one would take for its own objects.
  std::atomic<bool> done = false;
  std::atomic<int> answered = 0;
  std::thread sender([&] {
    // Tries every number from the first control message up to 0xBFFF; from 0xC000 on, Windows
    // hands out the numbers of registered messages.
    for (UINT msg = CM_BASE; msg < 0xC000; ++msg) {
      // Starts at 0, so a message that times out counts as unanswered too.
      DWORD_PTR result = 0;
      SendMessageTimeoutA(window, msg, 0x12345, 0x1234568, SMTO_BLOCK, 5000, &result);
      answered += result != 0 ? 1 : 0;
    }
    done = true;
  });
  // Joining first would not do: the sender waits for answers that this thread gives only while it
  // pumps.
  EXPECT_TRUE(PumpUntil([&] { return done.load(); }, std::chrono::seconds(60)));
  sender.join();
  EXPECT_EQ(answered, 0);
  EXPECT_EQ(pane.Perform(CM_HITTEST, 0, 0), 1);  // the thread of the program itself still gets its answers
}

TEST_F(ControlWindow, WhatAnswersAnotherThreadSendsAndPostsItsControlMessages) {
  // As when the shell tells a tray icon of a click, and the handler opens a form: its keys and posted messages are
  // the program's own, though Windows reports the click's thread all the while.
  auto& pane = Add<TPane>(Bounds(0, 0, 100, 100));
  const HWND window = pane.Handle();
  int arrived = 0;
  // Counts the message and passes it on, so that the control still gives its answer.
  TMessageHook counter([&](TMessage& message) {
    arrived += message.Msg == CM_HITTEST ? 1 : 0;
    counter.CallNext(message);
  });
  counter.Attach(pane);
  // Differs from both 0 and 1, so a message that was never sent cannot pass for an answer.
  LRESULT sent_answer = -1;
  std::atomic<bool> answered = false;
  // Runs on this thread, inside the PumpUntil below, while Windows still counts the message as
  // coming from the sender. The plain variables it writes are therefore not shared between
  // threads.
  const THelperWindow helper([&](TMessage& message) {
    if (message.Msg != WM_USER) return false;
    sent_answer = SendMessageA(window, CM_HITTEST, 0, 0);
    PostMessageA(window, CM_HITTEST, 0, 0);
    // Delivers the posted message before the handler returns, while the other thread's message is
    // still being handled. With the sent one that makes two arrivals.
    Pump();
    answered = true;
    return true;
  });
  std::thread sender([&] { SendNotifyMessageA(helper.Handle(), WM_USER, 0, 0); });
  EXPECT_TRUE(PumpUntil([&] { return answered.load(); }, std::chrono::seconds(10)));
  sender.join();
  EXPECT_EQ(sent_answer, 1);
  EXPECT_EQ(arrived, 2);
}

TEST_F(ControlWindow, AControlFreedOnAnotherThreadLeavesItsWindowsToTheirOwn) {
  // Only a window's own thread may destroy it. The windows outlive their controls until that thread reads its
  // messages again, and what it hears meanwhile must not reach the freed controls.
  auto& pane = Add<TPane>(Bounds(0, 0, 100, 100));
  auto& edit = Add<TEdit>(Bounds(0, 0, 80, 20), &pane);
  const HWND window = pane.Handle();
  const HWND child = edit.Handle();
  // The join makes sure that the control is gone before the checks begin.
  std::thread([&] { pane.Free(); }).join();
  EXPECT_EQ(FindControl(window), nullptr);
  EXPECT_EQ(FindControl(child), nullptr);
  // Sent from the window's own thread, the text reaches the edit window at once, though its
  // control no longer exists.
  SetWindowTextA(child, "heard by the system's edit alone");
  EXPECT_EQ(WindowText(child), "heard by the system's edit alone");
  // The windows go only when this thread reads its messages again.
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(window) && !IsWindow(child); }));
  EXPECT_EQ(form->ControlCount(), 0);
}

TEST_F(ControlWindow, RecreationKeepsTextStackingAndFocus) {
  auto& back = Add<TPane>(Bounds(0, 0, 100, 100));
  auto& front = Add<TPane>(Bounds(0, 0, 100, 100));
  auto& inner = Add<TPane>(Bounds(0, 0, 50, 50), &back);
  // Set behind the control's back, so the text has to be fetched from the old window before that
  // is destroyed.
  SetWindowTextA(inner.Handle(), "typed");
  inner.SetFocus();
  TTrace trace;
  // One handler for both events: the focus has to come back without either being raised.
  inner.OnExit = inner.OnEnter = trace.Handler("focus");

  const HWND old_window = inner.Handle();
  // Recreating the outer pane destroys the inner window too, so the inner pane must get a new
  // window, its text and the focus back.
  back.RecreateWnd();
  EXPECT_EQ(FindControl(old_window), nullptr);
  EXPECT_TRUE(IsWindowVisible(inner.WindowHandle()));
  EXPECT_EQ(inner.Text(), "typed");
  EXPECT_TRUE(inner.Focused());
  EXPECT_EQ(trace.Take(), "");
  // The front pane is still the topmost child, so the recreated one has kept its place below it.
  EXPECT_EQ(GetTopWindow(form->Handle()), front.Handle());
  back.BringToFront();
  EXPECT_EQ(GetTopWindow(form->Handle()), back.Handle());
}

// Blue covers the right half of red, so 10 x 20 = 200 red pixels remain beside the full 400 blue
// ones. The pixel at 2,2 shows the pane's own colour, while the one at 0,0 belongs to the bevel.
TEST_F(ControlWindow, PaintsAlikeOnTheScreenBufferedAndIntoABitmap) {
  auto& pane = Add<TPane>(Bounds(10, 10, 100, 80));
  pane.SetColor(clLime);
  pane.SetBorderWidth(2);
  pane.SetBevelKind(TBevelKind::bkTile);
  auto& under = Add<TPatch>(Bounds(10, 10, 20, 20), &pane);
  under.SetColor(clRed);
  Add<TPatch>(Bounds(20, 10, 20, 20), &pane).SetColor(clBlue);
  Add<TPane>(Bounds(50, 50, 10, 10), &pane).SetColor(clYellow);

  const TBitmap screen = CaptureScreen(pane);
  EXPECT_EQ(CountPixels(screen, clRed), 200);
  EXPECT_EQ(CountPixels(screen, clBlue), 400);
  EXPECT_EQ(PixelAt(screen, 54, 54), clYellow);
  EXPECT_EQ(PixelAt(screen, 2, 2), clLime);
  EXPECT_NE(PixelAt(screen, 0, 0), clLime);
  EXPECT_TRUE(SamePixels(PaintToBitmap(pane), screen));

  pane.SetDoubleBuffered(true);
  // Moving the patch away and back makes its surroundings repaint; the picture must come out as it
  // was without the buffer.
  under.SetLeft(60);
  under.SetLeft(10);
  EXPECT_TRUE(SamePixels(CaptureScreen(pane), screen));
  // In front, red shows its full 20 x 20 pixels.
  under.BringToFront();
  EXPECT_EQ(CountPixels(CaptureScreen(pane), clRed), 400);
  under.Hide();
  EXPECT_EQ(CountPixels(CaptureScreen(pane), clRed), 0);
}

TEST_F(ControlWindow, ACanvasWorksOutsidePaintingAndLeavesNothingBehind) {
  const auto use_controls = [&] {
    auto& pane = Add<TPane>(Bounds(0, 0, 100, 100));
    auto& patch = Add<TPatch>(Bounds(10, 10, 20, 20), &pane);
    // Makes the canvas work while the patch is still at 10, so that the drawing below proves that
    // it follows the move to 40.
    patch.Canvas().TextWidth("borrows a context at the old place");
    patch.SetLeft(40);
    Pump();
    // Half of the rectangle lies above and left of the patch. Only the 5 x 5 pixels inside may be
    // painted, which are the 25 counted.
    patch.Canvas().FillRect({-5, -5, 5, 5}, clRed);
    const TBitmap screen = CaptureScreen(pane);
    EXPECT_EQ(CountPixels(screen, clRed), 25);
    EXPECT_EQ(PixelAt(screen, 40, 10), clRed);
    pane.Free();
  };
  // The first run is not measured, so what is created once and then kept does not count as a leak.
  use_controls();
  const TLeakCheck leaks;
  use_controls();
  EXPECT_EQ(leaks.Report(), "");
}

/// Three hooks that each note their name and pass WM_USER on; the middle one leaves while it is running.
template <class Hook, class Attach, class Send>
void ExpectUnlinkingInAnyOrder(Attach attach, Send send) {
  TTrace trace;
  std::optional<Hook> hooks[3];
  for (int index = 0; index < 3; ++index) {
    // The index is copied because the loop variable is gone when messages arrive; the hooks are
    // referred to, since each lambda needs the one it lives in.
    hooks[index].emplace([&, index](TMessage& message) {
      if (message.Msg == WM_USER) trace.Add(std::to_string(index));
      // The middle hook leaves and then still calls the next, so a detached hook must know where
      // the message goes on. The first message therefore reaches 0, and the second skips 1.
      if (message.Msg == WM_USER && index == 1) hooks[index]->Detach();
      hooks[index]->CallNext(message);
    });
    attach(*hooks[index]);
  }
  send();
  EXPECT_EQ(trace.Take(), "2 1 0");
  send();
  EXPECT_EQ(trace.Take(), "2 0");
  // Removes the oldest hook, the end of the chain, after the middle one has already gone.
  hooks[0].reset();
  send();
  EXPECT_EQ(trace.Take(), "2");
}

TEST_F(ControlWindow, HooksUnlinkInAnyOrder) {
  auto& patch = Add<TPatch>();
  ExpectUnlinkingInAnyOrder<TMessageHook>([&](auto& hook) { hook.Attach(patch); }, [&] { patch.Perform(WM_USER); });
  const HWND window = Add<TPane>().Handle();
  ExpectUnlinkingInAnyOrder<TWindowSubclass>([&](auto& hook) { hook.Attach(window); },
                                             [&] { SendMessageA(window, WM_USER, 0, 0); });
}

TEST_F(ControlWindow, ASubclassMayLeaveWhileAMessageIsOnItsWayToIt) {
  // On a window of the library's own and on one of the system's class, whose subclasses are kept apart.
  const HWND windows[] = {Add<TPane>().Handle(), CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10,
                                                                 form->Handle(), nullptr, nullptr, nullptr)};
  for (const HWND window : windows) {
    SCOPED_TRACE(FindControl(window) != nullptr ? "library" : "system");
    TTrace trace;
    std::optional<TWindowSubclass> subclasses[3];
    for (int index = 0; index < 3; ++index) {
      subclasses[index].emplace([&, index](TMessage& message) {
        if (message.Msg == WM_USER + 1) trace.Add(std::to_string(index) + "+");
        if (message.Msg == WM_USER) {
          trace.Add(std::to_string(index));
          // The newest sends its window another message before it lets this one go on.
          if (index == 2) {
            // Subclass 1 leaves while WM_USER is still held by subclass 2, and the nested message
            // then walks the changed chain first. Both messages have to pass over 1, which gives
            // "2 2+ 0+ 0".
            subclasses[1]->Detach();
            SendMessageA(window, WM_USER + 1, 0, 0);
          }
        }
        TWindowSubclass::CallNext(message);
      });
      ASSERT_TRUE(subclasses[index]->Attach(window));
    }
    SendMessageA(window, WM_USER, 0, 0);
    EXPECT_EQ(trace.Take(), "2 2+ 0+ 0");
  }
  // The STATIC window belongs to no control, so the test destroys it itself.
  DestroyWindow(windows[1]);
}

/// What the subclasses made with the system's routines have heard, and the procedure that the replacing one replaced.
std::string foreign_heard;
// A plain window procedure cannot capture anything, so this and the notes are kept outside the
// test. It holds one procedure at a time and is set anew for each window.
WNDPROC replaced_procedure = nullptr;

// Notes WM_USER before passing it on, so the notes stand in the order in which the message
// travels.
LRESULT CALLBACK ForeignSubclass(HWND window, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
  if (msg == WM_USER) foreign_heard += "subclass ";
  return DefSubclassProc(window, msg, wparam, lparam);
}

LRESULT CALLBACK ReplacingProcedure(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_USER) foreign_heard += "replaced ";
  return CallWindowProcA(replaced_procedure, window, msg, wparam, lparam);
}

TEST_F(ControlWindow, SubclassesSeeMessagesNewestFirstAlsoAmongThoseOfTheSystemsRoutines) {
  // A library window orders them as a window of the system's class does.
  const HWND windows[] = {Add<TPane>().Handle(), CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10,
                                                                 form->Handle(), nullptr, nullptr, nullptr)};
  for (const HWND window : windows) {
    SCOPED_TRACE(FindControl(window) != nullptr ? "library" : "system");
    const auto noting = [](const char* name) {
      return [name](TMessage& message) {
        if (message.Msg == WM_USER) foreign_heard += name;
        TWindowSubclass::CallNext(message);
      };
    };
    TWindowSubclass older(noting("older ")), newer(noting("newer "));
    ASSERT_TRUE(SetWindowSubclass(window, ForeignSubclass, 0, 0));
    ASSERT_TRUE(older.Attach(window));
    // Replaces the window's procedure itself, in front of the subclasses attached so far, and
    // keeps the former one to call and to put back later.
    replaced_procedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ReplacingProcedure)));
    ASSERT_TRUE(newer.Attach(window));
    SendMessageA(window, WM_USER, 0, 0);
    // The replacing procedure hears the message first, although newer was attached after it: newer
    // joins the chain of subclasses behind that procedure. Within the chain the newest comes
    // first. The exchange also empties the notes for the next check.
    EXPECT_EQ(std::exchange(foreign_heard, {}), "replaced newer older subclass ");
    newer.Detach();
    // Puts back the procedure that was found. With the foreign subclass removed as well, older
    // must still be linked and be the only one to hear the message.
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(replaced_procedure));
    RemoveWindowSubclass(window, ForeignSubclass, 0);
    SendMessageA(window, WM_USER, 0, 0);
    EXPECT_EQ(std::exchange(foreign_heard, {}), "older ");
  }
  DestroyWindow(windows[1]);
}

TEST_F(ControlWindow, ASubclassFreedOnAnotherThreadHearsNoMore) {
  const HWND window = Add<TPane>().Handle();
  int heard = 0;
  auto subclass = std::make_unique<TWindowSubclass>([&](TMessage& message) {
    ++heard;
    TWindowSubclass::CallNext(message);
  });
  ASSERT_TRUE(subclass->Attach(window));
  // The subclass is gone once the join returns, so the message sent next must pass it by.
  std::thread([&] { subclass.reset(); }).join();
  SendMessageA(window, WM_USER, 0, 0);
  EXPECT_EQ(heard, 0);
}

TEST_F(ControlWindow, ASubclassEndsWithItsWindowAndAHookWithItsControl) {
  auto& pane = Add<TPane>();
  TWindowSubclass subclass([](TMessage& message) { TWindowSubclass::CallNext(message); });
  TMessageHook hook([&](TMessage& message) { hook.CallNext(message); });
  ASSERT_TRUE(subclass.Attach(pane.Handle()));
  hook.Attach(pane);
  EXPECT_EQ(FindControl(pane.Handle()), &pane);
  // A subclass belongs to the window and ends with it, whereas a hook belongs to the control and
  // stays until that is freed.
  pane.RecreateWnd();
  EXPECT_FALSE(subclass.IsAttached());
  EXPECT_EQ(hook.Control(), &pane);
  pane.Free();
  EXPECT_EQ(hook.Control(), nullptr);
}

// An exception must not travel through the frames of Windows between sender and receiver. Each is
// caught at the procedure and handed to Application().OnException, here for a control's event, a
// subclass and a helper window in turn.
TEST_F(ControlWindow, NoExceptionCrossesAWindowProcedure) {
  TTrace trace;
  Application().OnException = [&](TObject*, const Exception& error) { trace.Add(error.Message()); };
  auto& pane = Add<TPane>(Bounds(0, 0, 50, 50));
  pane.OnClick = [](TObject*) { throw Exception("control"); };
  Click(pane);

  TWindowSubclass subclass([](TMessage& message) {
    if (message.Msg == WM_USER) throw Exception("subclass");
    TWindowSubclass::CallNext(message);
  });
  subclass.Attach(pane.Handle());
  SendMessageA(pane.Handle(), WM_USER, 0, 0);

  // A throw may stand as one branch of a conditional expression, which then has the type of the
  // other, bool. For other messages the false leaves them unhandled.
  const THelperWindow helper(
      [](TMessage& message) { return message.Msg == WM_USER ? throw Exception("helper") : false; });
  PostMessageA(helper.Handle(), WM_USER, 0, 0);
  Pump();
  EXPECT_EQ(trace.Take(), "control subclass helper");
  // The handler refers to the local trace, so it must not outlive this test.
  Application().OnException = nullptr;
}

TEST_F(ControlWindow, TheDesignerGetsTheMouseEvenOfHiddenAndDisabledControls) {
  struct : TDesignerHook {
    bool IsDesignMsg(TControl& sender, TMessage& message) override {
      if (message.Msg == WM_LBUTTONDOWN) pressed = &sender;
      // Claims the mouse messages for the designer, so the controls never raise OnClick.
      return message.IsMouse();
    }
    TControl* pressed = nullptr;
  } designer;
  form->SetDesigning(true);
  form->SetDesigner(&designer);
  TTrace trace;
  for (TControl* control :
       std::initializer_list<TControl*>{&Add<TPatch>(Bounds(0, 0, 50, 50)), &Add<TPane>(Bounds(60, 0, 50, 50))}) {
    SCOPED_TRACE(control->ClassName());
    control->OnClick = trace.Handler("click");
    control->SetEnabled(false);
    control->Hide();
    Click(*control);
    EXPECT_EQ(designer.pressed, control);
  }
  EXPECT_EQ(trace.Take(), "");
  // The designer is a local object and the form belongs to the fixture, so the form has to let go
  // of it first.
  form->SetDesigner(nullptr);
}

}  // namespace
}  // namespace vux::test
