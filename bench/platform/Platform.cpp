/*
 * Compares the library with plain Win32 by the size of a small program, its time to the first
 * paint, and the loading and freeing of a form of buttons. Each row's function returns ours
 * divided by the yardstick, so a larger ratio is worse. The program rows look for hello.exe and
 * bare.exe beside this executable; the form rows work in this process. Timed rows go through
 * bench::MedianRatio, with functions that time themselves so that preparation and clearing away
 * can stay outside the clock.
 */
#include <bench/support/Bench.h>
#include <vux/platform/PlatformStartup.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/MemoryStream.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/windowing/Form.h>

namespace vux {
namespace {

constexpr int kButtonCount = 200;
constexpr TRect kFormBounds = Bounds(20, 20, 820, 540);

std::string SiblingProgram(const std::string& name) { return ExtractFilePath(ProgramFileName()) + name + ".exe"; }

double FileBytes(const std::string& name) {
  WIN32_FILE_ATTRIBUTE_DATA file;
  if (!GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &file)) throw Exception("Cannot find " + name);
  return file.nFileSizeLow;
}

double HelloSize() { return FileBytes(SiblingProgram("hello")) / FileBytes(SiblingProgram("bare")); }

/// Whether the window titled "Hello" and its button are shown, with nothing left to paint.
bool IsHelloPainted() {
  // Other windows may bear the same title, so the search resumes after the last one found. A
  // window without a visible child is passed over; the first with one decides the answer.
  for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, nullptr, "Hello")) != nullptr;) {
    const HWND button = GetWindow(window, GW_CHILD);
    if (!IsWindowVisible(button)) continue;
    return !GetUpdateRect(window, nullptr, FALSE) && !GetUpdateRect(button, nullptr, FALSE);
  }
  return false;
}

// Polls about once a millisecond: the wait on the process serves as the pause and also tells when
// the program has ended before painting.
double SecondsToFirstPaint(const std::string& program) {
  STARTUPINFOA start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION child{};
  const double seconds = bench::Seconds([&] {
    if (!CreateProcessA(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &child)) {
      throw Exception("Cannot start " + program);
    }
    while (!IsHelloPainted()) {
      if (WaitForSingleObject(child.hProcess, 1) != WAIT_TIMEOUT) throw Exception(program + " has ended early");
    }
  });
  const TKernelHandle process(child.hProcess);
  const TKernelHandle thread(child.hThread);
  // Both programs title their window "Hello", so this one must be gone before the next sample
  // starts, or IsHelloPainted could find the old window and stop the clock too early.
  TerminateProcess(process.Get(), 0);
  WaitForSingleObject(process.Get(), INFINITE);
  return seconds;
}

/// How long the yardstick takes to start and end when it is told to end at once.
double SecondsToEnd() {
  const std::string program = SiblingProgram("bare");
  // The quotes keep a path with spaces together as the first word of the command line, so that
  // "--exit" arrives as the argument.
  std::string command_line = '"' + program + "\" --exit";
  STARTUPINFOA start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION child{};
  return bench::Seconds([&] {
    if (!CreateProcessA(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                        &child)) {
      throw Exception("Cannot start " + program);
    }
    const TKernelHandle process(child.hProcess);
    const TKernelHandle thread(child.hThread);
    WaitForSingleObject(process.Get(), INFINITE);
  });
}

/// Starting a process under the system is most of the time to the first paint of either program; what the library
/// adds is the rest.
double Start() {
  // Takes the cost of a bare process off each side. If the paints came after 30 and 25 ms and a
  // process took 20 ms, the ratio would be 10 / 5 = 2, where the raw times would give 1.2 and hide
  // the difference.
  const auto beyond_process_start = [](const char* name) {
    return [program = SiblingProgram(name)] { return SecondsToFirstPaint(program) - SecondsToEnd(); };
  };
  return bench::MedianRatio(beyond_process_start("hello"), beyond_process_start("bare"));
}

// Ten columns, filled row by row: index 37 is column 7 of row 3, at left 560 and top 75. The last
// index, 199, ends at 795 by 498.
TRect ButtonBounds(int index) { return Bounds(index % 10 * 80, index / 10 * 25, 75, 23); }
std::string ButtonName(int index) { return "Button" + std::to_string(index); }

// Paints at once what is already invalid, children included, and invalidates nothing itself. The
// paints are done when it returns, so they fall within the measured time.
void PaintNow(HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

void WriteButtonForm(TStream& stream) {
  const TOwned<TForm> form = CreateOwned<TForm>();
  form->SetBoundsRect(kFormBounds);
  for (int index = 0; index < kButtonCount; ++index) {
    TButton* button = Create<TButton>(form.Get());
    button->SetName(ButtonName(index));
    button->SetParent(form.Get());
    button->SetBoundsRect(ButtonBounds(index));
  }
  WriteComponent(stream, *form);
}

/// A form of buttons read from `stream`, shown and painted.
TOwned<TForm> LoadedForm(TStream& stream) {
  TOwned<TForm> form = CreateOwned<TForm>();
  // The same stream is read for every sample, so each reading has to go back to its start.
  stream.SetPosition(0);
  ReadComponent(stream, *form);
  form->Show();
  PaintNow(form->Handle());
  return form;
}

double SecondsToLoad(TStream& stream) {
  // Declared outside the timed work, so that the form is freed after the clock has stopped;
  // FormFree measures that part.
  TOwned<TForm> form;
  return bench::Seconds([&] { form = LoadedForm(stream); });
}

HWND NewWindow(const char* window_class, const std::string& text, DWORD style, const TRect& bounds, HWND parent) {
  return CreateWindowExA(0, window_class, text.c_str(), style, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
                         parent, nullptr, nullptr, nullptr);
}

/// The same buttons as windows of the system, on a plain window of its dialog class, shown and painted.
THandle<HWND, DestroyWindow> CreatedWindows() {
  THandle<HWND, DestroyWindow> window(NewWindow("#32770", "", WS_OVERLAPPEDWINDOW, kFormBounds, nullptr));
  for (int index = 0; index < kButtonCount; ++index) {
    // The handles of the buttons need not be kept, since destroying the parent window destroys its
    // children too.
    NewWindow("BUTTON", ButtonName(index), WS_CHILD | WS_VISIBLE | WS_TABSTOP, ButtonBounds(index), window.Get());
  }
  ShowWindow(window.Get(), SW_SHOW);
  PaintNow(window.Get());
  return window;
}

double SecondsToCreate() {
  THandle<HWND, DestroyWindow> window;
  return bench::Seconds([&] { window = CreatedWindows(); });
}

double FormLoad() {
  RegisterClasses<TButton>();
  TMemoryStream stream;
  // Written once, ahead of the samples, so that the ratio covers reading, showing and painting but
  // not writing.
  WriteButtonForm(stream);
  return bench::MedianRatio([&] { return SecondsToLoad(stream); }, SecondsToCreate);
}

/// Freeing the loaded form against destroying the system's windows.
double FormFree() {
  RegisterClasses<TButton>();
  TMemoryStream stream;
  WriteButtonForm(stream);
  return bench::MedianRatio(
      [&] {
        // Loading happens before the clock starts; only the Reset is timed. The yardstick is split
        // in the same way.
        TOwned<TForm> form = LoadedForm(stream);
        return bench::Seconds([&] { form.Reset(); });
      },
      [] {
        THandle<HWND, DestroyWindow> window = CreatedWindows();
        return bench::Seconds([&] { window.Reset(); });
      });
}

}  // namespace
}  // namespace vux

int main(int argc, char** argv) {
  using namespace vux;
  // Stays alive until Run has returned, so the rows run between its construction and its
  // destruction.
  const TStartup startup{PlatformInitializations()};
  return bench::Run(argc, argv,
                    {
                        {"platform.hello-size", 5, HelloSize},
                        {"platform.start", 1.2, Start},
                        {"platform.form-load", 1.3, FormLoad},
                        {"platform.form-free", 1.3, FormFree},
                    });
}
