#pragma once

namespace vux::test {

/// Makes a crash or an abort print a backtrace and fail the program.
void ReportCrashes();

/// Fails the program, with a backtrace of the calling thread, unless this is called again within the time limit.
void RestartWatchdog();

/// Whether the process's heaps are undamaged.
bool HeapsAreSound();

}  // namespace vux::test
