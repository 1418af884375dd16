#include <tests/support/Faults.h>

#include <gtest/gtest.h>
#include <vux/platform/runtime/Win32.h>

#include <malloc.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

namespace vux::test {
namespace {

/// Generous, because a machine that is busy compiling slows Wine down manyfold.
constexpr DWORD kTimeLimitMs = 60'000;
std::atomic<DWORD> time_limit_ms = kTimeLimitMs;
constexpr int kMaxFrames = 30;
constexpr UINT kFaultExitCode = 3;

std::string crash_note;

/// `./dev test` turns "module address" into a function and a source line, from the build of the word size named.
void PrintFrame(DWORD64 address, DWORD64 image_base) {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(reinterpret_cast<HMODULE>(image_base), path, MAX_PATH);
  const std::string_view name = path;
  std::printf("  at %s 0x%llx%s\n", name.substr(name.rfind('\\') + 1).data(), address,
              sizeof(void*) == 4 ? " (32-bit)" : "");
}

#ifdef _WIN64
void PrintBacktrace(CONTEXT context) {
  for (int depth = 0; depth < kMaxFrames; ++depth) {
    DWORD64 image_base = 0;
    RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(context.Rip, &image_base, nullptr);
    if (function == nullptr) {
      if (depth > 0) return;
      // A leaf function, or a call through a bad pointer: the return address is on top of the stack.
      context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
      context.Rsp += sizeof(DWORD64);
      continue;
    }
    // A return address belongs to the statement after the call.
    PrintFrame(depth == 0 ? context.Rip : context.Rip - 1, image_base);
    void* handler_data = nullptr;
    DWORD64 frame = 0;
    RtlVirtualUnwind(UNW_FLAG_NHANDLER, image_base, context.Rip, function, &context, &handler_data, &frame, nullptr);
  }
}
#else
/// Whether the stack holds a frame at `frame`: the next one lies above it, as the stack grows down.
bool IsFrame(const DWORD* frame, const NT_TIB& stack) {
  return frame >= stack.StackLimit && frame + 2 <= stack.StackBase && reinterpret_cast<UINT_PTR>(frame) % 4 == 0;
}

/// 32-bit code has no unwind tables; the checked build keeps the chain of frame pointers instead. A frame holds the
/// caller's frame pointer and then the return address.
void PrintBacktrace(CONTEXT context) {
  const NT_TIB& stack = *reinterpret_cast<const NT_TIB*>(NtCurrentTeb());
  const auto* frame = reinterpret_cast<const DWORD*>(context.Ebp);
  DWORD address = context.Eip;
  void* image_base = nullptr;
  // A call through a bad pointer has not set up a frame: the return address is on top of the stack.
  const auto* top = reinterpret_cast<const DWORD*>(context.Esp);
  if (RtlPcToFileHeader(reinterpret_cast<void*>(address), &image_base) == nullptr && IsFrame(top, stack)) {
    address = *top;
  }
  for (int depth = 0; depth < kMaxFrames && address != 0; ++depth) {
    // A return address belongs to the statement after the call.
    if (RtlPcToFileHeader(reinterpret_cast<void*>(address), &image_base) != nullptr) {
      PrintFrame(depth == 0 ? address : address - 1, reinterpret_cast<UINT_PTR>(image_base));
    }
    if (!IsFrame(frame, stack)) return;
    address = frame[1];
    const auto* caller = reinterpret_cast<const DWORD*>(frame[0]);
    if (caller <= frame) return;
    frame = caller;
  }
}
#endif

/// Without a context, no backtrace.
void Die(const char* fault, const CONTEXT* context) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::printf("[  FAILED  ] %s.%s: %s\n%s\n", test != nullptr ? test->test_suite_name() : "",
              test != nullptr ? test->name() : "", fault, crash_note.c_str());
  std::fflush(stdout);
  if (context != nullptr) PrintBacktrace(*context);
  std::fflush(stdout);
  TerminateProcess(GetCurrentProcess(), kFaultExitCode);
}

const char* FaultName(DWORD code) {
  switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
      return "access violation";
    case EXCEPTION_ILLEGAL_INSTRUCTION:
      return "undefined behaviour (overflow, null pointer, bad shift, ...)";
    case EXCEPTION_STACK_OVERFLOW:
      return "stack overflow";
    default:
      return "unhandled exception";
  }
}

/// A fault of the processor, as opposed to an exception that a program raises on purpose (a C++ exception, a
/// message for the debugger), which the system raises from its own code.
bool IsProcessorFault(DWORD code) {
  switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_IN_PAGE_ERROR:
    case EXCEPTION_DATATYPE_MISALIGNMENT:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_PRIV_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_INT_OVERFLOW:
    case EXCEPTION_STACK_OVERFLOW:
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
      return true;
    default:
      return false;
  }
}

/// The first fault in the system's code since the last TakeFault. Kept in place, since a fault may come from a heap
/// that is damaged or locked.
char first_fault[512] = "";
std::atomic<bool> faulted = false;

/// The system swallows a fault inside many of its callbacks, such as a window procedure that it calls while it
/// destroys a window: the process goes on as if nothing had happened. So every fault counts, wherever it is.
void RecordFault(const EXCEPTION_RECORD& record, const CONTEXT& context, const void* module) {
  if (faulted.exchange(true)) return;
  char path[MAX_PATH] = "";
  GetModuleFileNameA(static_cast<HMODULE>(const_cast<void*>(module)), path, MAX_PATH);
  const char* name = std::strrchr(path, '\\') != nullptr ? std::strrchr(path, '\\') + 1 : path;
  std::snprintf(first_fault, sizeof first_fault, "%s in %s, on thread %lu%s%s", FaultName(record.ExceptionCode), name,
                GetCurrentThreadId(), crash_note.empty() ? "" : "; ", crash_note.c_str());
  std::printf("[  FAULT   ] %s; its backtrace:\n", first_fault);
  std::fflush(stdout);
  PrintBacktrace(context);
  std::fflush(stdout);
}

/// Comes before all handlers, since the system swallows faults in window procedures.
LONG CALLBACK OnFirstChance(EXCEPTION_POINTERS* fault) {
  const EXCEPTION_RECORD& record = *fault->ExceptionRecord;
  void* module = nullptr;
  RtlPcToFileHeader(record.ExceptionAddress, &module);
  const bool is_ours = module == nullptr || module == GetModuleHandleA(nullptr);
  const bool is_fault = (record.ExceptionCode & ERROR_SEVERITY_ERROR) == ERROR_SEVERITY_ERROR;
  if (is_ours && is_fault) Die(FaultName(record.ExceptionCode), fault->ContextRecord);
  if (IsProcessorFault(record.ExceptionCode)) RecordFault(record, *fault->ContextRecord, module);
  return EXCEPTION_CONTINUE_SEARCH;
}

LONG CALLBACK OnUnhandled(EXCEPTION_POINTERS* fault) {
  Die(FaultName(fault->ExceptionRecord->ExceptionCode), fault->ContextRecord);
  return EXCEPTION_EXECUTE_HANDLER;
}

void OnAbort(int) {
  CONTEXT context;
  RtlCaptureContext(&context);
  Die("aborted", &context);
}

void Watch(HANDLE thread, HANDLE progress) {
  const HANDLE events[] = {progress, thread};
  DWORD event = WAIT_OBJECT_0;
  while ((event = WaitForMultipleObjects(2, events, FALSE, time_limit_ms)) == WAIT_OBJECT_0 || IsDebuggerPresent()) {
    continue;
  }
  CONTEXT context{};
  context.ContextFlags = CONTEXT_FULL;
  SuspendThread(thread);
  // The system ends a thread without a word when its stack overflows with no room left for a handler.
  if (event == WAIT_OBJECT_0 + 1 || !GetThreadContext(thread, &context)) {
    return Die("ends its thread without a word, as a stack overflow with no room for a handler does", nullptr);
  }
  Die("hangs", &context);
}

HANDLE StartWatchdog() {
  const HANDLE progress = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  std::thread(Watch, OpenThread(THREAD_ALL_ACCESS, FALSE, GetCurrentThreadId()), progress).detach();
  return progress;
}

}  // namespace

void ReportCrashes() {
  AddVectoredExceptionHandler(TRUE, OnFirstChance);
  SetUnhandledExceptionFilter(OnUnhandled);
  std::signal(SIGABRT, OnAbort);
}

void SetCrashNote(const std::string& note) { crash_note = note; }

void SetWatchdogLimit(int milliseconds) { time_limit_ms = milliseconds > 0 ? milliseconds : kTimeLimitMs; }

void RestartWatchdog() {
  static const HANDLE progress = StartWatchdog();
  SetEvent(progress);
}

std::string TakeFault() {
  if (!faulted.load()) return "";
  std::string fault = first_fault;
  faulted = false;
  return fault;
}

bool HeapsAreSound() {
  return HeapValidate(GetProcessHeap(), 0, nullptr) &&
         HeapValidate(reinterpret_cast<HANDLE>(_get_heap_handle()), 0, nullptr);
}

}  // namespace vux::test
