/*
 * Covers the application object: its message loop, error boxes, message hooks, actions,
 * minimizing, help and hints. Most tests use the fixture's form and drive the global application
 * by messages, key presses or direct calls to DoIdle. Exceptions that escape main end the process,
 * so they are tried in a child copy of this program, whose output and exit code are then examined.
 * The hint tests replace real timers with manual ones and move time forward step by step.
 */
#include <tests/platform/windowing/Probes.h>
#include <tests/support/FormTest.h>
#include <tests/support/Modal.h>
#include <tests/support/Timers.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/Memo.h>
#include <vux/platform/windowing/ActionList.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/HelperWindow.h>
#include <vux/platform/windowing/HintWindow.h>
#include <vux/platform/windowing/Screen.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace vux {
namespace {

using ApplicationTest = test::TFormTest;

TEST(ApplicationRunTest, RunsUntilTheMainFormIsClosed) {
  TApplication& application = Application();
  TForm* main_form = application.CreateForm<TForm>();
  TForm* other = application.CreateForm<TForm>();
  application.SetTitle("Running");
  // Set before Run, which does not return until the main form is closed. The handler runs once the
  // queue is empty, checks the state of the forms and then ends the loop by sending WM_CLOSE to
  // the application's window.
  application.OnIdle = [&](TObject*, bool&) {
    // The form created first is the main form. Run shows it and leaves the second one hidden.
    EXPECT_TRUE(main_form->Active());
    EXPECT_FALSE(other->Visible());
    EXPECT_TRUE(IsWindowVisible(FindWindowA("TApplication", "Running")));
    application.SendAppMessage(WM_CLOSE);
  };
  application.Run();
  EXPECT_TRUE(application.Terminated());
  // Once the application has terminated, ShowModal returns mrCancel instead of waiting for a user.
  EXPECT_EQ(other->ShowModal(), mrCancel);
}

TEST_F(ApplicationTest, AnErrorInAHandlerIsShownAndTheProgramGoesOn) {
  auto& button = Add<TButton>();
  button.OnClick = [](TObject*) { throw EConvertError("Not a number"); };
  // Must exist before the click, because the error box holds up the code that opened it.
  const test::TModalAnswer answer(IDOK);
  test::Click(button);
  EXPECT_EQ(answer.Title(), Application().Title());
  // The box ends the message with a full stop that the exception's own text lacks.
  EXPECT_NE(answer.Text().find("Not a number."), std::string::npos);
  EXPECT_TRUE(button.Focused());

  std::string reported;
  Application().OnException = [&](TObject*, const Exception& error) { reported += error.Message(); };
  // EAbort is silent: it reaches neither a box nor OnException, so it adds nothing to reported.
  button.OnClick = [](TObject*) { throw EAbort(); };
  test::Click(button);
  // An exception from the standard library is handed to OnException as an Exception that carries
  // its what() text.
  button.OnClick = [](TObject*) { throw std::out_of_range("foreign"); };
  test::Click(button);
  EXPECT_EQ(reported, "foreign");
}

TEST(ApplicationBoxTest, ABoxBeforeAnyFormHasAButtonInTheTaskBarAndLooksActive) {
  ASSERT_FALSE(IsWindowVisible(Application().Handle()));
  bool has_button = false;
  bool looks_active = false;
  const test::TModalAnswer answer([&](HWND box) {
    // The box itself, or the window that owns it, has to be a visible top-level window that is no tool window.
    const HWND root = GetAncestor(box, GA_ROOTOWNER);
    has_button = IsWindowVisible(root) && (GetWindowLongA(root, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) == 0;
    // The caption of the classic look begins in the active caption's colour, which nothing else in the box has.
    const TColor active_caption = static_cast<TColor>(GetSysColor(COLOR_ACTIVECAPTION));
    // Activation and painting come with later messages, so this pumps for up to a second until
    // both have happened.
    looks_active = test::PumpUntil(
        [&] {
          RECT bounds;
          GetWindowRect(box, &bounds);
          return GetActiveWindow() == box && test::CountPixels(test::CaptureScreen(TRect(bounds)), active_caption) > 0;
        },
        std::chrono::seconds(1));
    // Posted and not sent, so the box handles it in its own loop after this callback has returned.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  Application().ShowException(Exception("The settings cannot be read"));
  EXPECT_TRUE(has_button);
  EXPECT_TRUE(looks_active);
  EXPECT_FALSE(IsWindowVisible(Application().Handle()));  // nothing is left in the task bar afterwards
}

TEST_F(ApplicationTest, OnMessageAndHooksMayKeepAMessage) {
  constexpr UINT kMessage = WM_APP + 1;
  int calls = 0;
  const TWindowHook hook = [&](TMessage& message) {
    if (message.Msg != kMessage) return false;
    message.Result = ++calls;
    return true;
  };
  Application().HookMainWindow(hook);
  // Sees messages taken from the queue, before they are dispatched. Of the two posted below it
  // keeps the one with wParam 1, so the hook gets the other and calls becomes 1.
  Application().OnMessage = [](MSG& msg, bool& handled) { handled = msg.message == kMessage && msg.wParam == 1; };
  for (const WPARAM wparam : {0, 1}) PostMessageA(Application().Handle(), kMessage, wparam, 0);
  test::Pump();
  // A sent message bypasses the queue and goes to the window and its hook, which answers with the
  // second count.
  EXPECT_EQ(Application().SendAppMessage(kMessage), 2);
  Application().UnhookMainWindow(hook);
  // With the hook gone nobody answers the message, and the result is 0.
  EXPECT_EQ(Application().SendAppMessage(kMessage), 0);
}

TEST_F(ApplicationTest, TheMainFormsActionsWorkFromOtherFormsAndAreUpdatedWhenIdle) {
  test::TTrace log;
  Application().SetMainForm(form.Get());
  auto& action = Add<TAction>();
  action.SetActionList(&Add<TActionList>());
  action.SetShortCut(VK_F5);
  action.OnExecute = log.Handler("execute");
  auto& button = Add<TButton>();
  button.SetAction(&action);

  const auto other = CreateOwned<TForm>();
  // The other form is now the active one, so F5 arrives there and has to find its way to the main
  // form's action.
  other->Show();
  test::PressKey(VK_F5);
  EXPECT_EQ(log.Take(), "execute");

  // DoIdle raises OnUpdate. Disabling the action there also disables the button linked to it.
  action.OnUpdate = [&](TObject*) { action.SetEnabled(false); };
  Application().DoIdle();
  EXPECT_FALSE(button.Enabled());
}

TEST_F(ApplicationTest, MinimizingTheMainFormTakesAllFormsAway) {
  test::TTrace log;
  Application().SetMainForm(form.Get());
  Application().OnMinimize = log.Handler("minimize");
  Application().OnRestore = log.Handler("restore");
  SendMessageA(form->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  test::Pump();
  EXPECT_TRUE(Application().IsMinimized());
  // The form's window is hidden and does not turn into an icon of its own.
  EXPECT_FALSE(IsWindowVisible(form->Handle()));

  // Restoring goes through the application's window, which stands for all the forms while they are
  // hidden.
  Application().SendAppMessage(WM_SYSCOMMAND, SC_RESTORE);
  test::Pump();
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  EXPECT_TRUE(form->Active());
  EXPECT_EQ(log.Take(), "minimize restore");
}

TEST_F(ApplicationTest, F1AsksForTheHelpOfTheFocusedControlOrItsParent) {
  ULONG_PTR asked = 0;
  Application().OnHelp = [&](UINT, ULONG_PTR data, bool& call_help) {
    asked = data;
    // Keeps the application from going on to open a help file.
    call_help = false;
    return true;
  };
  // The context is set on the form alone. The focused button has none, so the search climbs to its
  // parent and finds 42.
  form->SetHelpContext(42);
  Add<TButton>().SetFocus();
  test::PressKey(VK_F1);
  EXPECT_EQ(asked, 42U);
}

// Adds nothing to TForm but a class name of its own, under which CreateForm looks for the stored
// form.
class TBrokenForm : public TForm {
  VUX_CLASS(TBrokenForm, TForm);
};

/// What a program that lets an exception escape main shows and writes: a main form that cannot be read makes the
/// reader rethrow, and a plain throw is new. The next test runs each in a program of its own.
const struct TEscape {
  // Selects the entry: the parent passes it in VUX_ESCAPE and the child compares it with each
  // name.
  const char* name;
  void (*run)();
  // The text as written on the error stream; the box adds a full stop.
  const char* message;
} kEscapes[] = {
    {"AMainFormThatCannotBeRead",
     [] {
       // The reader creates components by class name, so the class has to be known for the reading
       // to get as far as the property that does not exist.
       RegisterClasses<TMemo>();
       Application().CreateForm<TBrokenForm>();
     },
     "Error reading Notes.Shade on line 4: Property does not exist"},
    {"AnErrorInMain", [] { throw EConvertError("Not a number"); }, "Not a number"},
};

TEST(ApplicationLifeTest, WindowsAndControlsThatOutliveTheApplicationMakeNoNewOne) {
  // The helper window and the control are both made while the application exists and used after it
  // is freed. Neither the message nor the Free may bring the application back.
  THelperWindow helper({[](TMessage&) { return false; }});
  auto* control = Create<TWinControl>(nullptr);
  FreeApplication();
  SendMessageA(helper.Handle(), WM_USER, 0, 0);
  control->Free();
  // A second application would be refused.
  EXPECT_NO_THROW(Create<TApplication>(nullptr));
}

// Not caught, so only in a program of its own: the test below starts it.
TEST(EscapedException, DISABLED_EndsTheProgram) {
  // Without the variable no entry matches, so running this test by hand does nothing.
  const char* wanted = std::getenv("VUX_ESCAPE");
  for (const TEscape& escape : kEscapes) {
    if (wanted == nullptr || std::string_view(wanted) != escape.name) continue;
    // Static, because the box appears after the exception has left this function, and the answer
    // must still be there to close it.
    static std::unique_ptr<test::TModalAnswer> answer;
    answer = std::make_unique<test::TModalAnswer>([](HWND box) {
      std::printf("box '%s':\n%s", answer->Title().c_str(), answer->Text().c_str());
      // The program is about to end abnormally, when buffered output might be lost.
      std::fflush(stdout);
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
    escape.run();
  }
}

/// The output of this program, run with the arguments and VUX_ESCAPE set, without CRs, and its exit code.
std::pair<std::string, DWORD> RunThisProgram(const std::string& arguments, const char* escape) {
  SECURITY_ATTRIBUTES inherited{};
  inherited.nLength = sizeof inherited;
  // Lets the child inherit the pipe's handles. The reading end is taken out again below, since it
  // belongs to this process.
  inherited.bInheritHandle = TRUE;
  HANDLE reading = nullptr;
  HANDLE writing = nullptr;
  EXPECT_TRUE(CreatePipe(&reading, &writing, &inherited, 0));
  const TKernelHandle output(reading);
  SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = writing;
  // The quotes keep a program path with spaces in one piece. The text is in a std::string because
  // CreateProcessA takes a pointer to characters that are not const.
  std::string command = '"' + ProgramFileName() + "\" " + arguments;
  // The child gets a copy of the environment when it is created, so the variable can be removed
  // right after the call.
  SetEnvironmentVariableA("VUX_ESCAPE", escape);
  PROCESS_INFORMATION started{};
  const bool is_started =
      CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started);
  SetEnvironmentVariableA("VUX_ESCAPE", nullptr);
  // The child has its own copy of this handle. If this one stayed open, the pipe would never
  // report its end and the reading loop below would not finish.
  CloseHandle(writing);
  if (!is_started) return {"cannot start " + command, 0};
  const TKernelHandle process(started.hProcess);
  CloseHandle(started.hThread);
  std::string text;
  char buffer[4096];
  DWORD size = 0;
  while (ReadFile(output.Get(), buffer, sizeof buffer, &size, nullptr) && size > 0) text.append(buffer, size);
  // The waiting comes after the reading: a child with more output than the pipe holds would block
  // until someone reads it, and waiting first would hang both.
  WaitForSingleObject(process.Get(), INFINITE);
  DWORD exit_code = 0;
  GetExitCodeProcess(process.Get(), &exit_code);
  std::erase(text, '\r');
  return {text, exit_code};
}

TEST(EscapedException, IsShownAndWrittenOnTheErrorStreamBeforeTheProgramEnds) {
  for (const TEscape& escape : kEscapes) {
    SCOPED_TRACE(escape.name);
    // With gtest's catching turned off, the exception can leave the test and main. The filter
    // picks the disabled test, which also needs the switch that lets disabled tests run.
    const auto [output, exit_code] = RunThisProgram(
        "--gtest_catch_exceptions=0 --gtest_also_run_disabled_tests --gtest_filter=*DISABLED_EndsTheProgram",
        escape.name);
    // The file name without folder and extension: "C:\bin\tests.exe" gives "tests".
    const std::string program = ChangeFileExt(ExtractFileName(ProgramFileName()), "");
    EXPECT_NE(output.find(program + ": " + escape.message + '\n'), std::string::npos) << output;
    const size_t box = output.find("box '" + program + "':\n");
    // The search starts at the box's heading, whose line break serves as the leading '\n'. If
    // there was no heading, box is npos and this search fails too.
    EXPECT_NE(output.find('\n' + std::string(escape.message) + ".\n", box), std::string::npos) << output;
    EXPECT_NE(exit_code, 0u);
  }
}

// Gives the hint window a class name of its own, by which FindWindowA can tell it from the
// standard one.
class TOwnHintWindow : public THintWindow {
  VUX_CLASS(TOwnHintWindow, THintWindow);
};

class HintTest : public test::TFormTest {
 protected:
  HintTest() {
    // The button and the label do not set ShowHint themselves and take it from the form.
    form->SetShowHint(true);
    button.SetHint("Short|Long");
    label.SetCaption("A label");
    label.SetHint("Of the label");
  }

  // Returns an empty text when the window does not exist or is hidden, as IsWindowVisible is false
  // for a null handle. The hint's text is the caption of the control behind the window.
  static std::string ShownHint(const char* window_class = "THintWindow") {
    const HWND window = FindWindowA(window_class, nullptr);
    return IsWindowVisible(window) ? FindControl(window)->Caption() : "";
  }

  // Declared before the controls, so manual time is in force when they are created.
  test::TManualTimers timers;
  TButton& button = Add<TButton>(Bounds(10, 10, 75, 25));
  TLabel& label = Add<TLabel>(Bounds(200, 10, 75, 25));
};

TEST_F(HintTest, AHintComesAfterThePauseAndStaysAwayOnceItHasHadItsTime) {
  test::MoveMouse(button);
  Application().DoIdle();
  // The part after the bar is the application's Hint, and the part before it goes into the hint
  // window.
  EXPECT_EQ(Application().Hint(), "Long");
  // The pause is 500 milliseconds: nothing shows at 499, and one more brings the hint.
  timers.Advance(499);
  EXPECT_EQ(ShownHint(), "");
  timers.Advance(1);
  EXPECT_EQ(ShownHint(), "Short");
  EXPECT_TRUE(form->Active());

  test::MoveMouse(label);
  // While one hint is showing, moving on to another control needs a much shorter wait than the
  // first pause.
  timers.Advance(50);
  EXPECT_EQ(ShownHint(), "Of the label");
  timers.Advance(2500);
  // The hint's time is up. Moving within the same control does not bring it back, even after twice
  // the usual pause.
  test::MoveMouse(label, TPoint(2, 2));
  timers.Advance(1000);
  EXPECT_EQ(ShownHint(), "");
}

TEST_F(HintTest, AKeyAClickOrLeavingEndsAHint) {
  // The row that frees the button has to be the last, as the rounds before it still need the
  // button.
  const std::pair<const char*, std::function<void()>> enders[] = {
      {"a key", [] { test::PressKey(VK_SHIFT); }},
      {"a click", [this] { test::Click(button); }},
      {"the mouse leaving", test::MoveMouseAway},
      {"the control freed", [this] { button.Free(), test::MoveMouse(*form); }}};
  for (const auto& [name, end] : enders) {
    SCOPED_TRACE(name);
    test::MoveMouse(button, TPoint(3, 3));
    timers.Advance(500);
    EXPECT_EQ(ShownHint(), "Short");
    end();
    EXPECT_TRUE(test::PumpUntil([] { return ShownHint().empty(); }));
    test::MoveMouseAway();
  }
}

// As when a form goes with the mouse on it: the hint that was due goes with the control.
TEST_F(HintTest, AControlFreedBeforeItsHintIsDueLeavesNoTimer) {
  const int before = test::LiveTimerCount();
  test::MoveMouse(button);
  // The one additional timer is the pause before the hint; freeing the button has to remove it.
  EXPECT_EQ(test::LiveTimerCount(), before + 1);
  button.Free();
  EXPECT_EQ(test::LiveTimerCount(), before);
  timers.Advance(1000);
  EXPECT_EQ(ShownHint(), "");
}

TEST_F(HintTest, TheApplicationMayChangeOrRefuseAHintAndReplaceItsWindow) {
  SetHintWindowClass(TClass::Of<TOwnHintWindow>());
  Application().OnShowHint = [&](std::string& hint, bool& can_show, THintInfo& info) {
    hint += "!";
    can_show = info.HintControl == &button;
    // Two pixels from the right edge there is no room for the text, so the window has to be moved
    // left until its right side meets the screen's.
    info.HintPos = {Screen().Width() - 2, 300};
  };
  // Shows the hint of the control at this screen position at once, without the pause.
  Application().ActivateHint(button.ClientOrigin());
  ASSERT_EQ(ShownHint("TOwnHintWindow"), "Short!");
  EXPECT_EQ(FindControl(FindWindowA("TOwnHintWindow", nullptr))->BoundsRect().right, Screen().Width());
  // can_show is false for the label, and the button's hint is taken away as well.
  Application().ActivateHint(label.ClientOrigin());
  EXPECT_EQ(ShownHint("TOwnHintWindow"), "");
  // A class that does not descend from THintWindow is refused.
  EXPECT_THROW(SetHintWindowClass(TClass::Of<TButton>()), EConvertError);
}

}  // namespace
}  // namespace vux
