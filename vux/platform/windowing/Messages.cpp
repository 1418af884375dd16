#include <vux/platform/windowing/Messages.h>

#include <cstdint>

namespace vux {
namespace {

using enum TShiftKey;

bool IsKeyDown(int virtual_key) { return GetKeyState(virtual_key) < 0; }

char LocalUpperCase(char c) {
  CharUpperBuffA(&c, 1);
  return c;
}

}  // namespace

TShiftState KeysToShiftState(WPARAM keys) {
  TShiftState shift;
  shift.Set(ssShift, (keys & MK_SHIFT) != 0);
  shift.Set(ssCtrl, (keys & MK_CONTROL) != 0);
  shift.Set(ssLeft, (keys & MK_LBUTTON) != 0);
  shift.Set(ssRight, (keys & MK_RBUTTON) != 0);
  shift.Set(ssMiddle, (keys & MK_MBUTTON) != 0);
  shift.Set(ssAlt, IsKeyDown(VK_MENU));
  return shift;
}

TShiftState KeyDataToShiftState(LPARAM key_data) {
  TShiftState shift;
  shift.Set(ssShift, IsKeyDown(VK_SHIFT));
  shift.Set(ssCtrl, IsKeyDown(VK_CONTROL));
  shift.Set(ssAlt, (HIWORD(key_data) & KF_ALTDOWN) != 0);
  return shift;
}

bool IsAccel(WORD character, std::string_view text) {
  // Stepping over the marked character also steps over "&&", which stands for an ampersand.
  for (auto mark = text.find('&'); mark != text.npos && mark + 1 < text.size(); mark = text.find('&', mark + 2)) {
    const char marked = text[mark + 1];
    if (marked != '&') return LocalUpperCase(marked) == LocalUpperCase(static_cast<char>(character));
  }
  return false;
}

namespace {

/// The window procedures of the library that this thread is in, and the depth of the outermost of them that answers
/// a message of another thread, or 0.
thread_local int answer_depth = 0;
thread_local int answer_to_another_thread = 0;

bool IsInMessageOfAnotherThread() { return InSendMessageEx(nullptr) != ISMEX_NOSEND; }

}  // namespace

bool IsSentByAnotherThread() {
  // Windows reports the message of another thread also in what its answer sends and dispatches.
  return IsInMessageOfAnotherThread() && (answer_to_another_thread == 0 || answer_to_another_thread == answer_depth);
}

TAnswerScope::TAnswerScope() : depth_(++answer_depth) {
  if (answer_to_another_thread == 0 && IsInMessageOfAnotherThread()) answer_to_another_thread = depth_;
}

TAnswerScope::~TAnswerScope() {
  if (answer_to_another_thread == depth_) answer_to_another_thread = 0;
  --answer_depth;
}

bool IsWritableMemory(const void* address, std::size_t size) {
  constexpr DWORD kWritable = PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
  const auto first = reinterpret_cast<std::uintptr_t>(address);
  if (address == nullptr || size == 0 || first + size < first) return false;
  // The bytes may span several regions of different protection.
  for (std::uintptr_t at = first; at < first + size;) {
    MEMORY_BASIC_INFORMATION region{};
    if (VirtualQuery(reinterpret_cast<const void*>(at), &region, sizeof region) == 0) return false;
    const bool is_writable = region.State == MEM_COMMIT && (region.Protect & kWritable) != 0 &&
                             (region.Protect & (PAGE_GUARD | PAGE_NOACCESS)) == 0;
    if (!is_writable) return false;
    at = reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize;
  }
  return true;
}

}  // namespace vux
