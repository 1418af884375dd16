// Starts hello as an adopter builds it, clicks its button and closes it. Succeeds only if the program carries the
// library's manifest, shows its form, greets and ends with status 0.

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr DWORD kPatienceMs = 30000;
constexpr DWORD kPollMs = 10;
constexpr WORD kManifestType = 24;
constexpr WORD kManifestId = 1;

bool Fail(const std::string& what) {
  std::fprintf(stderr, "check-hello: %s\n", what.c_str());
  return false;
}

std::string Caption(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

bool HasManifest(const char* program) {
  const HMODULE module = LoadLibraryExA(program, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) return false;
  const bool found = FindResourceA(module, MAKEINTRESOURCEA(kManifestId), MAKEINTRESOURCEA(kManifestType)) != nullptr;
  FreeLibrary(module);
  return found;
}

/// The shown form captioned so, whose first child is shown too; the application's own window has none.
HWND FindForm(const char* caption) {
  for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, nullptr, caption)) != nullptr;) {
    const HWND child = GetWindow(window, GW_CHILD);
    if (IsWindowVisible(window) && child != nullptr && IsWindowVisible(child)) return window;
  }
  return nullptr;
}

/// Waits until `found` answers true, the process ends or patience runs out.
template <class Found>
bool WaitFor(HANDLE process, Found found) {
  for (DWORD waited = 0; waited < kPatienceMs; waited += kPollMs) {
    if (found()) return true;
    if (WaitForSingleObject(process, kPollMs) != WAIT_TIMEOUT) return false;
  }
  return false;
}

bool Check(const char* program, HANDLE process) {
  HWND form = nullptr;
  if (!WaitFor(process, [&] { return (form = FindForm("Hello")) != nullptr; })) return Fail("no form 'Hello' is shown");
  const HWND button = GetWindow(form, GW_CHILD);
  if (Caption(button) != "&Greet") return Fail("the button is captioned '" + Caption(button) + "'");
  SendMessageA(button, BM_CLICK, 0, 0);
  if (!WaitFor(process, [&] { return Caption(form) == "Hello, world"; })) return Fail("the button does not greet");
  PostMessageA(form, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process, kPatienceMs) != WAIT_OBJECT_0) return Fail("closing the form does not end hello");
  DWORD status = 0;
  GetExitCodeProcess(process, &status);
  if (status != 0) return Fail("hello ends with status " + std::to_string(status));
  if (!HasManifest(program)) return Fail(std::string(program) + " has no manifest");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    Fail("usage: check-hello HELLO.exe");
    return 2;
  }
  STARTUPINFOA start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION child{};
  if (!CreateProcessA(argv[1], nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &child)) {
    Fail(std::string("cannot start ") + argv[1]);
    return 1;
  }
  const bool passed = Check(argv[1], child.hProcess);
  if (!passed) TerminateProcess(child.hProcess, 1);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  if (passed) std::printf("check-hello: %s greets and ends\n", argv[1]);
  return passed ? 0 : 1;
}
