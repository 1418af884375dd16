#pragma once

// The display, the keyboard, memory and processors. Every answer is fetched anew.

#include <vux/platform/runtime/Win32.h>

#include <cstdint>
#include <string>

#include <commctrl.h>

namespace vux {

/// Whether the display driver stretches bitmaps itself.
bool VUXSIStretchBltPossible();

/// The display's bits per pixel.
int VUXSIColorDepth();

/// In whole minutes.
int VUXSIScreenSaverDelay();

int VUXSIIconWidth();
int VUXSIIconHeight();
int VUXSISmallIconWidth();
int VUXSISmallIconHeight();

/// The shell's list of file icons. It belongs to the system and must not be destroyed.
HIMAGELIST VUXSISystemIconListHandle(bool large);

// Whether a lock key is switched on.
bool VUXSINumLock();
bool VUXSICapsLock();
bool VUXSIScrollLock();

/// The percentage of physical memory in use.
int VUXSIMemLoaded();

// Bytes of physical memory, of the paging file and of the process's address space.
std::uint64_t VUXSIMemTotal();
std::uint64_t VUXSIMemFree();
std::uint64_t VUXSIMemPageTotal();
std::uint64_t VUXSIMemPageFree();
std::uint64_t VUXSIMemVirtTotal();
std::uint64_t VUXSIMemVirtFree();

// The free percentage of the 16-bit resource heaps. Systems that run this library have no such heaps, and answer 0.
constexpr int VUXSIFreeSysRes() { return 0; }
constexpr int VUXSIFreeGDIRes() { return 0; }
constexpr int VUXSIFreeUserRes() { return 0; }

int VUXSIProcessorCount();

/// The processor family's name, or its type number where it has none.
std::string VUXSIProcessorTypeStr();

/// Measures the processor's clock, in MHz. Blocks for half a second, with the process at real-time priority.
double VUXSIGetCPUSpeed();

}  // namespace vux
