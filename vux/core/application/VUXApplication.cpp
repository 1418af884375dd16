#include <vux/core/application/VUXApplication.h>

#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/core/sysinfo/VUXSystemVersion.h>
#include <vux/core/timers/VUXPoolTimer.h>
#include <vux/core/timers/VUXTimerPool.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/windowing/Application.h>

/// The linker's name for the start of the module that this code is part of.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace vux {

namespace {

constexpr std::uint16_t kFirstTimerIdent = 0xFD01;
constexpr std::uint16_t kLastTimerIdent = 0xFDFA;

constexpr int kPatternSize = 8;
constexpr int kCustomCheckCount = 6;

TVUXApplication* the_application = nullptr;

bool IsInLibrary() { return GetModuleHandleA(nullptr) != reinterpret_cast<HMODULE>(&__ImageBase); }

TSize SystemCheckSize() {
  constexpr int kCheckBoxesId = 32759;  // OBM_CHECKBOXES
  constexpr int kColumns = 4;
  constexpr int kRows = 3;
  const TBitmapHandle check_boxes(LoadBitmapA(nullptr, MAKEINTRESOURCEA(kCheckBoxesId)));
  BITMAP info{};
  GetObjectA(check_boxes.Get(), sizeof info, &info);
  return {info.bmWidth / kColumns, info.bmHeight / kRows};
}

void PaintOddPixels(TBitmap& pattern, TColor color) {
  const HDC dc = pattern.Canvas().Handle();
  for (int y = 0; y < kPatternSize; ++y) {
    for (int x = 1 - y % 2; x < kPatternSize; x += 2) SetPixelV(dc, x, y, ColorToRGB(color));
  }
}

bool EnableShutdownPrivilege() {
  HANDLE opened = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &opened)) return false;
  const TKernelHandle token(opened);
  TOKEN_PRIVILEGES privileges{.PrivilegeCount = 1, .Privileges = {{.Luid = {}, .Attributes = SE_PRIVILEGE_ENABLED}}};
  LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid);
  return AdjustTokenPrivileges(token.Get(), FALSE, &privileges, 0, nullptr, nullptr);
}

}  // namespace

TVUXApplication::TVUXApplication() : check_size_(SystemCheckSize()) {
  LARGE_INTEGER frequency{};
  QueryPerformanceFrequency(&frequency);
  counter_frequency_ = frequency.QuadPart;
}

TVUXApplication::~TVUXApplication() = default;

void TVUXApplication::AfterConstruction() {
  Base::AfterConstruction();
  ini_ctrl_ = CreateOwned<TVUXIniCtrl>();
  if (!IsDesigning() && !IsInLibrary()) ClaimInstanceMutex();
  timer_pool_ = Create<TVUXTimerPool>(this, kApplicationTick);
}

void TVUXApplication::ClaimInstanceMutex() {
  const std::string name = UpperCase(ExtractFileName(ProgramFileName()));
  const HANDLE mutex = CreateMutexA(nullptr, FALSE, name.c_str());
  prev_instance_ = mutex != nullptr && GetLastError() == ERROR_ALREADY_EXISTS;
  instance_mutex_.Reset(mutex);
}

std::string TVUXApplication::GetDefaultRegPath() const {
  const std::string title = Application().Title();
  std::string path = "Software\\";
  for (const std::string& part : {company_, Trim(title).empty() ? ProgramFileName() : title, version_}) {
    if (!Trim(part).empty()) path += IncludeTrailingBackslash(part);
  }
  return path;
}

void TVUXApplication::SetEditMode(TVUXEditModes value) {
  if (StoreIfChanged(edit_mode_, value)) OnEditModeChange(this);
}

// Bitmaps

TBitmap& TVUXApplication::GetBrushBitmap(TColor color) {
  if (!brush_bitmap_) brush_bitmap_ = std::make_unique<TBitmap>(kPatternSize, kPatternSize);
  // By the value, since that of a system colour changes with the user's settings.
  if (StoreIfChanged(brush_rgb_, ColorToRGB(color))) PaintOddPixels(*brush_bitmap_, color);
  return *brush_bitmap_;
}

TBitmap& TVUXApplication::GetBitmap() {
  if (!pattern_bitmap_) pattern_bitmap_ = std::make_unique<TBitmap>(GetBrushBitmap(clBlack));
  return *pattern_bitmap_;
}

void TVUXApplication::SetCheckBitmap(const TBitmap& value) {
  if (!check_bitmap_) check_bitmap_ = std::make_unique<TBitmap>();
  check_bitmap_->Assign(value);
}

int TVUXApplication::GetCheckCustomWidth() const {
  return check_bitmap_ ? check_bitmap_->Width() / kCustomCheckCount : 0;
}

int TVUXApplication::GetCheckCustomHeight() const { return check_bitmap_ ? check_bitmap_->Height() : 0; }

// Timers

std::uint16_t TVUXApplication::AddTimer(std::uint16_t interval, TNotifyEvent on_timer) {
  return AddTimerExt(interval, TVUXTimerItem::kUnlimitedCalls, true, std::move(on_timer));
}

std::uint16_t TVUXApplication::AddTimerExt(std::uint16_t interval, int call_count, bool enabled,
                                           TNotifyEvent on_timer) {
  std::uint16_t ident = kFirstTimerIdent;
  while (ident <= kLastTimerIdent && GetTimer(ident) != nullptr) ++ident;
  if (ident > kLastTimerIdent) return 0;
  try {
    timer_pool_->AddTimerExt(ident, interval, call_count, enabled, std::move(on_timer));
  } catch (...) {
    timer_pool_->RemoveTimer(ident);  // the caller never learns the ident
    throw;
  }
  return ident;
}

void TVUXApplication::RemoveTimer(std::uint16_t ident) {
  if (ident >= kFirstTimerIdent && ident <= kLastTimerIdent) timer_pool_->RemoveTimer(ident);
}

TVUXTimerItem* TVUXApplication::GetTimer(std::uint16_t ident) const { return timer_pool_->GetTimer(ident); }

void TVUXApplication::STWStart() { stopwatch_start_ = GetTickCount(); }

std::uint32_t TVUXApplication::STWStop() {
  const std::optional<std::uint32_t> start = std::exchange(stopwatch_start_, std::nullopt);
  return start ? GetTickCount() - *start : 0;
}

// Errors and the end of the session

void TVUXApplication::HandleException(TObject* sender, const Exception& error) {
  const TLifeGuard sender_alive(sender);
  bool cancel = false;
  OnException(sender, error, cancel);
  if (cancel) return;
  if (options_.Contains(TVUXApplicationOption::aoLogException)) LogException(sender_alive ? sender : nullptr);
  Application().ShowException(error);
}

bool TVUXApplication::QuitWindows(TVUXExitCode exit_code) {
  UINT flags = EWX_LOGOFF;
  if (exit_code != TVUXExitCode::ecRestart) {
    if (VUXSIWindowsNT && !EnableShutdownPrivilege()) return false;
    flags = EWX_FORCE | (exit_code == TVUXExitCode::ecQuit ? EWX_SHUTDOWN : EWX_REBOOT);
  }
  if (!ExitWindowsProc(flags, 0)) return false;
  Application().Terminate();
  return true;
}

// The one instance

TVUXApplication* FindVUXApplication() { return the_application; }

TVUXApplication& VUXApplication() {
  if (the_application == nullptr) throw EInvalidOperation("Wexolan has not been started");
  return *the_application;
}

void InitializeVUXApplication() { the_application = Create<TVUXApplication>(nullptr); }

void FinalizeVUXApplication() {
  if (the_application != nullptr) the_application->Free();
  the_application = nullptr;
}

}  // namespace vux
