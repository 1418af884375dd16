// Starts an example as an adopter builds it, uses it and closes it:
//
//   check-example hello HELLO.exe [MANIFEST-TEXT]    clicks the button, which must greet
//   check-example notes NOTES.exe                    clears the notes, which its text form fills
//
// Succeeds only if the program carries one manifest, which holds the text given (by default the library's request for
// the common controls 6), shows its form, does what it should and ends with status 0.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr DWORD kPatienceMs = 30000;
constexpr DWORD kPollMs = 10;
constexpr WORD kManifestType = 24;
constexpr const char* kLibraryManifest = "Microsoft.Windows.Common-Controls";

bool Fail(const std::string& what) {
  std::fprintf(stderr, "check-example: %s\n", what.c_str());
  return false;
}

std::string Caption(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

/// The text of each manifest in a program. Two of them are a fault of the link: Windows takes either.
std::vector<std::string> Manifests(const char* program) {
  constexpr ENUMRESLANGPROCA kAddText = [](HMODULE module, LPCSTR type, LPCSTR name, WORD language,
                                           LONG_PTR texts) -> BOOL {
    const HRSRC resource = FindResourceExA(module, type, name, language);
    const HGLOBAL data = resource == nullptr ? nullptr : LoadResource(module, resource);
    const auto* text = data == nullptr ? nullptr : static_cast<const char*>(LockResource(data));
    reinterpret_cast<std::vector<std::string>*>(texts)->emplace_back(
        text == nullptr ? "" : std::string(text, SizeofResource(module, resource)));
    return TRUE;
  };
  constexpr ENUMRESNAMEPROCA kAddLanguages = [](HMODULE module, LPCSTR type, LPSTR name, LONG_PTR texts) -> BOOL {
    return EnumResourceLanguagesA(module, type, name, kAddText, texts);
  };
  std::vector<std::string> texts;
  const HMODULE module = LoadLibraryExA(program, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) return texts;
  EnumResourceNamesA(module, MAKEINTRESOURCEA(kManifestType), kAddLanguages, reinterpret_cast<LONG_PTR>(&texts));
  FreeLibrary(module);
  return texts;
}

bool CheckManifest(const char* program, const std::string& expected) {
  const std::vector<std::string> manifests = Manifests(program);
  if (manifests.size() != 1)
    return Fail(std::string(program) + " has " + std::to_string(manifests.size()) + " manifests");
  if (manifests.front().find(expected) == std::string::npos) {
    return Fail(std::string(program) + "'s manifest lacks '" + expected + "'");
  }
  return true;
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

/// Closes the form and waits for the program to end well.
bool Close(HWND form, HANDLE process) {
  PostMessageA(form, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process, kPatienceMs) != WAIT_OBJECT_0) return Fail("closing the form does not end it");
  DWORD status = 0;
  GetExitCodeProcess(process, &status);
  return status == 0 || Fail("it ends with status " + std::to_string(status));
}

bool CheckHello(HANDLE process) {
  HWND form = nullptr;
  if (!WaitFor(process, [&] { return (form = FindForm("Hello")) != nullptr; })) return Fail("no form 'Hello' is shown");
  const HWND button = GetWindow(form, GW_CHILD);
  if (Caption(button) != "&Greet") return Fail("the button is captioned '" + Caption(button) + "'");
  SendMessageA(button, BM_CLICK, 0, 0);
  if (!WaitFor(process, [&] { return Caption(form) == "Hello, world"; })) return Fail("the button does not greet");
  return Close(form, process);
}

/// The form, its memo, its handler of the button and the classes that it registers all come to life from its text form.
bool CheckNotes(HANDLE process) {
  HWND form = nullptr;
  if (!WaitFor(process, [&] { return (form = FindForm("Notes")) != nullptr; })) return Fail("no form 'Notes' is shown");
  const HWND memo = FindWindowExA(form, nullptr, "TVUXMemo", nullptr);
  const HWND button = FindWindowExA(form, nullptr, "TVUXButton", nullptr);
  if (memo == nullptr || button == nullptr) return Fail("the form lacks its memo or its button");
  const auto rows = [memo] { return SendMessageA(memo, EM_GETLINECOUNT, 0, 0); };
  if (rows() != 2) return Fail("the memo holds " + std::to_string(rows()) + " rows, not the form's two");
  PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  PostMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  if (!WaitFor(process, [&] { return rows() == 1; })) return Fail("the button does not clear the notes");
  return Close(form, process);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string example = argc >= 3 ? argv[1] : "";
  if (!(example == "hello" && argc <= 4) && !(example == "notes" && argc == 3)) {
    Fail("usage: check-example hello HELLO.exe [MANIFEST-TEXT] | notes NOTES.exe");
    return 2;
  }
  const char* program = argv[2];
  STARTUPINFOA start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION child{};
  if (!CreateProcessA(program, nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &child)) {
    Fail(std::string("cannot start ") + program);
    return 1;
  }
  const bool passed = (example == "hello" ? CheckHello(child.hProcess) : CheckNotes(child.hProcess)) &&
                      CheckManifest(program, argc == 4 ? argv[3] : kLibraryManifest);
  if (!passed) TerminateProcess(child.hProcess, 1);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  if (passed) std::printf("check-example: %s does what it should and ends\n", program);
  return passed ? 0 : 1;
}
