#include <vux/core/sysinfo/VUXHardwareInfo.h>
#include <vux/platform/graphics/GdiHandles.h>

#include <shellapi.h>

namespace vux {
namespace {

int DisplayCapability(int index) { return GetDeviceCaps(TScreenDC().Get(), index); }

bool IsToggled(int virtual_key) { return (GetKeyState(virtual_key) & 1) != 0; }

MEMORYSTATUSEX MemoryStatus() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  GlobalMemoryStatusEx(&status);
  return status;
}

SYSTEM_INFO SystemInfo() {
  SYSTEM_INFO info{};
  GetSystemInfo(&info);
  return info;
}

}  // namespace

bool VUXSIStretchBltPossible() { return (DisplayCapability(RASTERCAPS) & RC_STRETCHBLT) != 0; }

int VUXSIColorDepth() { return DisplayCapability(BITSPIXEL) * DisplayCapability(PLANES); }

int VUXSIScreenSaverDelay() {
  constexpr int kSecondsPerMinute = 60;
  int seconds = 0;
  SystemParametersInfoA(SPI_GETSCREENSAVETIMEOUT, 0, &seconds, 0);
  return seconds / kSecondsPerMinute;
}

int VUXSIIconWidth() { return GetSystemMetrics(SM_CXICON); }
int VUXSIIconHeight() { return GetSystemMetrics(SM_CYICON); }
int VUXSISmallIconWidth() { return GetSystemMetrics(SM_CXSMICON); }
int VUXSISmallIconHeight() { return GetSystemMetrics(SM_CYSMICON); }

HIMAGELIST VUXSISystemIconListHandle(bool large) {
  SHFILEINFOA info{};
  const UINT flags = SHGFI_SYSICONINDEX | (large ? SHGFI_LARGEICON : SHGFI_SMALLICON);
  return reinterpret_cast<HIMAGELIST>(SHGetFileInfoA("", 0, &info, sizeof info, flags));
}

bool VUXSINumLock() { return IsToggled(VK_NUMLOCK); }
bool VUXSICapsLock() { return IsToggled(VK_CAPITAL); }
bool VUXSIScrollLock() { return IsToggled(VK_SCROLL); }

int VUXSIMemLoaded() { return static_cast<int>(MemoryStatus().dwMemoryLoad); }
std::uint64_t VUXSIMemTotal() { return MemoryStatus().ullTotalPhys; }
std::uint64_t VUXSIMemFree() { return MemoryStatus().ullAvailPhys; }
std::uint64_t VUXSIMemPageTotal() { return MemoryStatus().ullTotalPageFile; }
std::uint64_t VUXSIMemPageFree() { return MemoryStatus().ullAvailPageFile; }
std::uint64_t VUXSIMemVirtTotal() { return MemoryStatus().ullTotalVirtual; }
std::uint64_t VUXSIMemVirtFree() { return MemoryStatus().ullAvailVirtual; }

int VUXSIProcessorCount() { return static_cast<int>(SystemInfo().dwNumberOfProcessors); }

std::string VUXSIProcessorTypeStr() {
  constexpr DWORD kMipsR2000 = 2000;
  constexpr DWORD kMipsR3000 = 3000;
  switch (const DWORD type = SystemInfo().dwProcessorType) {
    case PROCESSOR_INTEL_386:
      return "Intel 386";
    case PROCESSOR_INTEL_486:
      return "Intel 486";
    case PROCESSOR_INTEL_PENTIUM:
      return "Intel Pentium";
    case PROCESSOR_ALPHA_21064:
      return "Alpha 21064";
    case kMipsR2000:
    case kMipsR3000:
    case PROCESSOR_MIPS_R4000:
      return "Mips R" + std::to_string(type);
    default:
      return std::to_string(type);
  }
}

double VUXSIGetCPUSpeed() {
  constexpr DWORD kSettleMilliseconds = 10;
  constexpr DWORD kMeasureMilliseconds = 500;

  // At the highest priority the thread wakes on time.
  const DWORD priority_class = GetPriorityClass(GetCurrentProcess());
  const int priority = GetThreadPriority(GetCurrentThread());
  SetPriorityClass(GetCurrentProcess(), REALTIME_PRIORITY_CLASS);
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);

  Sleep(kSettleMilliseconds);
  const std::uint64_t start = __builtin_ia32_rdtsc();
  Sleep(kMeasureMilliseconds);
  const auto cycles = static_cast<std::uint32_t>(__builtin_ia32_rdtsc() - start);

  SetThreadPriority(GetCurrentThread(), priority);
  SetPriorityClass(GetCurrentProcess(), priority_class);
  return cycles / (kMeasureMilliseconds * 1000.0);
}

}  // namespace vux
