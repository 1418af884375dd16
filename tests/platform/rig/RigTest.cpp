// Tests of tests/support itself: a helper that silently does nothing would make other tests pass.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <tests/support/Leaks.h>
#include <tests/support/Look.h>
#include <tests/support/Modal.h>
#include <tests/support/TempFolder.h>
#include <tests/support/Timers.h>

#include <uxtheme.h>

#include <cstring>
#include <string>
#include <utility>

namespace vux::test {
namespace {

TEST(Rig, SwitchesTheLookBothWays) {
  // The test relies on starting in the classic look and goes back to it, so that later tests find
  // the same colours.
  const COLORREF classic_face = GetSysColor(COLOR_BTNFACE);
  EXPECT_FALSE(IsAppThemed());
  SetLook(TLook::kThemed);
  EXPECT_TRUE(IsAppThemed());
  EXPECT_NE(GetSysColor(COLOR_BTNFACE), classic_face);
  const HTHEME theme = OpenThemeData(nullptr, L"BUTTON");
  EXPECT_NE(theme, nullptr);
  CloseThemeData(theme);
  SetLook(TLook::kClassic);
  EXPECT_FALSE(IsAppThemed());
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), classic_face);
}

TEST(Rig, AnswersMessageBoxesAndFailsOnUnexpectedOnes) {
  // Answers are used up in the order of their creation, and a button can be named by its id or by
  // its caption.
  const TModalAnswer first(IDNO);
  const TModalAnswer second("Yes");
  EXPECT_EQ(MessageBoxA(nullptr, "Sure?", "Confirm", MB_YESNO), IDNO);
  EXPECT_EQ(MessageBoxA(nullptr, "Really?", "Confirm", MB_YESNO), IDYES);
  EXPECT_EQ(first.Title(), "Confirm");
  EXPECT_NE(second.Text().find("Really?"), std::string::npos);
  // Both answers are spent, so this box counts as unexpected. The macro expects that failure and
  // keeps it from failing this test, provided the message quotes the box's text.
  EXPECT_NONFATAL_FAILURE(MessageBoxA(nullptr, "Surprise", "", MB_YESNO), "Surprise");
}

// Global because a timer procedure receives no pointer to data of the caller.
int ticks = 0;
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) { ++ticks; }

TEST(Rig, TicksTimersOnDemand) {
  TManualTimers timers;
  const UINT_PTR id = SetTimer(nullptr, 0, 100, CountTick);
  // At an interval of 100, a span of 250 holds the ticks at 100 and 200. `Tick` then fires the
  // timer once more without waiting for 300.
  timers.Advance(250);
  EXPECT_EQ(ticks, 2);
  timers.Tick();
  EXPECT_EQ(ticks, 3);
  KillTimer(nullptr, id);
  timers.Advance(1000);
  EXPECT_EQ(ticks, 3);
}

TEST(Rig, ReportsLeaks) {
  const TLeakCheck leaks;
  const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  const HWND window = CreateWindowExA(0, "Static", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  SetTimer(window, 1, 1000, nullptr);
  // Lists what was created since `leaks`, counted by kind, with the class name for windows.
  EXPECT_EQ(leaks.Report(), "1 x brush; 1 x timer; 1 x window of class Static; ");
  DeleteObject(brush);
  // Destroying a window also removes its timers, so the timer needs no `KillTimer` for the report
  // to become empty.
  DestroyWindow(window);
  EXPECT_EQ(leaks.Report(), "");
}

TEST(Rig, RemovesATempFolderWithItsFiles) {
  // Declared outside the block because the path is needed after the folder is gone.
  std::string path;
  {
    const TTempFolder folder;
    path = folder.Path();
    // The subfolder does not exist yet, so writing has to create it, and removal has to go down
    // into it.
    folder.Write("inner\\file.txt", "a\nb");
    EXPECT_EQ(folder.Read("inner\\file.txt"), "a\nb");
  }
  EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

// Wine writes a complaint on the error stream whenever a program asks for the label of a drive whose device it may not
// read, as the drive pickers do.
TEST(Rig, LetsTheLabelOfEveryDriveBeReadInSilence) {
  // The prefix addresses the drive's device and not its root folder. Opening it for reading is
  // enough to show that access is granted.
  for (const char* device : {"\\\\.\\C:", "\\\\.\\Z:"}) {
    const HANDLE opened =
        CreateFileA(device, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(opened, INVALID_HANDLE_VALUE) << device << " cannot be read: " << GetLastError();
    if (opened != INVALID_HANDLE_VALUE) CloseHandle(opened);
  }
}

LRESULT CALLBACK FaultOnDestroy(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    // A fault inside the C library, in a window procedure that the system calls while it destroys the window, which
    // it swallows.
    const char* volatile nowhere = reinterpret_cast<const char*>(8);
    // The volatile pointer and result keep the compiler from working out or dropping the call, so
    // the fault really happens at run time.
    [[maybe_unused]] volatile std::size_t length = std::strlen(nowhere);
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

// Run only by the next test, in a program of its own.
TEST(Rig, DISABLED_FaultsInsideASystemCallback) {
  // Has no expectation of its own: if the system swallows the fault, the body runs to its end, and
  // the failure has to come from the support code.
  WNDCLASSA type{};
  type.lpfnWndProc = FaultOnDestroy;
  type.hInstance = GetModuleHandleA(nullptr);
  type.lpszClassName = "Faulty";
  RegisterClassA(&type);
  const HWND window = CreateWindowExA(0, "Faulty", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  DestroyWindow(window);
  UnregisterClassA("Faulty", type.hInstance);
}

/// Runs this program with the arguments, and gives its exit code and what it printed.
std::pair<DWORD, std::string> RunThisProgram(const std::string& arguments) {
  // The path is later put in quotes, as it may contain spaces.
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  // The last member makes the pipe's handles inheritable, which the child needs in order to write
  // to them.
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE reading = nullptr;
  HANDLE writing = nullptr;
  CreatePipe(&reading, &writing, &inherited, 0);
  // The reading end stays with this process; the child has no use for it.
  SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdOutput = writing;
  start.hStdError = writing;
  PROCESS_INFORMATION process{};
  std::string command = '"' + std::string(path) + "\" " + arguments;
  EXPECT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process));
  // A pipe reports its end when the last writing handle is closed. If this process kept its own,
  // the reading loop would wait forever after the child had finished.
  CloseHandle(writing);
  std::string output;
  char buffer[4096];
  DWORD count = 0;
  while (ReadFile(reading, buffer, sizeof buffer, &count, nullptr) && count > 0) output.append(buffer, count);
  CloseHandle(reading);
  // Comes after reading: a child with more output than the pipe holds would block on writing while
  // this process waited for it to end. The wait is still needed, as the exit code is final only
  // once the process is over.
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return {code, output};
}

TEST(Rig, FailsATestDuringWhichTheProcessFaulted) {
  const auto [code, output] =
      RunThisProgram("--gtest_also_run_disabled_tests --gtest_filter=Rig.DISABLED_FaultsInsideASystemCallback");
  // The faulting test is disabled by its name, so it takes the extra flag to run it. The exit code
  // shows that the run failed, and the text that it failed for this fault.
  EXPECT_NE(code, 0u) << output;
  EXPECT_NE(output.find("the process faulted: access violation in msvcrt.dll"), std::string::npos) << output;
}

}  // namespace
}  // namespace vux::test
