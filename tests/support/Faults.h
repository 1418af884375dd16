#pragma once

#include <string>

namespace vux::test {

/// Makes a crash or an abort print a backtrace and fail the program.
void ReportCrashes();

/// What the test is doing now, for the report of a crash or a hang.
void SetCrashNote(const std::string& note);

/// Fails the program, with a backtrace of the calling thread, unless this is called again within the time limit.
void RestartWatchdog();

/// Sets the time limit from the next restart on; 0 brings back the usual one.
void SetWatchdogLimit(int milliseconds);

/// The first fault of the processor since the last call, wherever it was, or "" if there was none. The system
/// swallows a fault in many of its callbacks; its backtrace is printed when it happens.
std::string TakeFault();

/// Whether the process's heaps are undamaged.
bool HeapsAreSound();

}  // namespace vux::test
