/*
 * Lists what exists as plain kind names, such as "brush" or "timer", once when a TLeakCheck is
 * made and again at each report, and subtracts the first list from the second. Since names are
 * kept and not handles, an object that was deleted and replaced by another of its kind cancels
 * out. The walk over the thread's windows and the text helpers below serve this list and other
 * test code too.
 */
#include <tests/support/Leaks.h>

#include <tests/support/Timers.h>
#include <vux/platform/graphics/GdiHandles.h>

#include <algorithm>
#include <array>
#include <map>

namespace vux::test {
namespace {

constexpr UINT_PTR kGdiHandleCount = 0x10000;
constexpr int kMoreThanCachedDCs = 80;
constexpr int kMaxNameLength = 256;

const char* GdiKindName(DWORD type) {
  switch (type) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
      return "pen";
    case OBJ_BRUSH:
      return "brush";
    case OBJ_DC:
    case OBJ_MEMDC:
      return "device context";
    case OBJ_PAL:
      return "palette";
    case OBJ_FONT:
      return "font";
    case OBJ_BITMAP:
      return "bitmap";
    case OBJ_REGION:
      return "region";
    default:
      return "GDI object";
  }
}

/// One entry for each thing, naming its kind.
std::vector<std::string> LiveThings() {
  std::vector<std::string> things(LiveTimerCount(), "timer");
  // The system's cache of DCs grows and shrinks as it likes. With all of it in use, it is the same at every count.
  const std::array<TScreenDC, kMoreThanCachedDCs> whole_cache;
  // Wine's GetGuiResources always answers 0, so every possible handle is asked what it is.
  for (UINT_PTR handle = 1; handle < kGdiHandleCount; ++handle) {
    // GetObjectType answers 0 for a value that is no live object, so gaps in the range add
    // nothing.
    if (const DWORD type = GetObjectType(reinterpret_cast<HGDIOBJ>(handle))) things.push_back(GdiKindName(type));
  }
  for (const HWND window : ThreadWindows()) things.push_back("window of class " + WindowClassName(window));
  return things;
}

void AddChildren(HWND parent, std::vector<HWND>& windows) {
  for (HWND child = nullptr; (child = FindWindowExA(parent, child, nullptr, nullptr)) != nullptr;) {
    // Skipping a window of another thread also skips everything below it.
    if (GetWindowThreadProcessId(child, nullptr) != GetCurrentThreadId()) continue;
    windows.push_back(child);
    AddChildren(child, windows);
  }
}

}  // namespace

TLeakCheck::TLeakCheck() : before_(LiveThings()) {}

std::string TLeakCheck::Report() const {
  std::map<std::string, int> growth;
  for (const std::string& kind : LiveThings()) ++growth[kind];
  // With a pen and a brush before and three brushes now, brush comes to 3 - 1 = 2 and pen to -1,
  // so the report is "2 x brush; ". Kinds that shrank are left out.
  for (const std::string& kind : before_) --growth[kind];
  std::string report;
  for (const auto& [kind, count] : growth) {
    if (count > 0) report += std::to_string(count) + " x " + kind + "; ";
  }
  return report;
}

std::vector<HWND> ThreadWindows() {
  std::vector<HWND> windows;
  AddChildren(GetDesktopWindow(), windows);
  // Message-only windows are not below the desktop window, so they need a walk of their own.
  AddChildren(HWND_MESSAGE, windows);
  return windows;
}

std::string WindowClassName(HWND window) {
  char name[kMaxNameLength] = "";
  GetClassNameA(window, name, kMaxNameLength);
  return name;
}

std::string WindowText(HWND window) {
  std::string text(GetWindowTextLengthA(window), '\0');
  // The size passed counts the terminating null, hence the + 1. The length asked for beforehand
  // may be more than the text really has, so the string is cut to what was copied.
  text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size()) + 1));
  return text;
}

}  // namespace vux::test
