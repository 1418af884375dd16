/*
 * Wraps the Windows animation control and reads a clip's frame count and size from the AVI header
 * itself, so they are known without a window. Choosing a file checks the header, resets playback
 * and passes the clip to the window if there is one; otherwise CreateWnd opens it later. The file
 * name, frame range and active flag live in the object, which lets a recreated window take up the
 * clip again. Notifications from the control come back through Dispatch and become the start and
 * stop events.
 */
#include <vux/platform/stock/Animate.h>

#include <vux/platform/runtime/FileStream.h>
#include <vux/platform/runtime/Format.h>

#include <commctrl.h>
#include <array>
#include <cstring>

namespace vux {
namespace {

// A RIFF file of form "AVI " begins with the list "hdrl", whose first chunk "avih" is the main header.
constexpr std::size_t kChunkHead = 8;
constexpr std::size_t kHeaderFields = 10;  // the main header's fields up to dwHeight, each 32 bits
constexpr std::size_t kTotalFrames = 4;
constexpr std::size_t kWidth = 8;
constexpr std::size_t kHeight = 9;

// Copies the bytes because their address need not be aligned for a 32-bit read. The file's
// little-endian order is that of the processor.
std::uint32_t Field(const std::uint8_t* bytes) {
  std::uint32_t value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

bool IsTag(const std::uint8_t* bytes, const char (&tag)[5]) { return std::memcmp(bytes, tag, 4) == 0; }

}  // namespace

TAviClipInfo ReadAviClipInfo(std::string_view file_name) {
  // Two list heads of 12 bytes, a chunk head of 8 and ten fields of 4 make 72 bytes. The fields
  // begin at offset 32, so the frame count lies at 48, the width at 64 and the height at 68.
  constexpr std::size_t kHead = 2 * (kChunkHead + 4) + kChunkHead + kHeaderFields * 4;
  std::array<std::uint8_t, kHead> bytes{};
  TFileStream stream(file_name, TFileMode::fmOpenRead, TFileShare::fmShareDenyNone);
  const bool whole = stream.Read(bytes.data(), bytes.size()) == bytes.size();
  const std::uint8_t* list = bytes.data() + 12;
  const std::uint8_t* main = list + 12;
  if (!whole || !IsTag(bytes.data(), "RIFF") || !IsTag(bytes.data() + 8, "AVI ") || !IsTag(list, "LIST") ||
      !IsTag(list + 8, "hdrl") || !IsTag(main, "avih") || Field(main + 4) < kHeaderFields * 4) {
    throw EInvalidOperation(Format("%s is no AVI clip", std::string(file_name).c_str()));
  }
  const std::uint8_t* fields = main + kChunkHead;
  // Clearing the top bit keeps the result from turning negative as an `int`.
  const auto at = [&](std::size_t index) { return static_cast<int>(Field(fields + 4 * index) & 0x7FFFFFFF); };
  return {at(kTotalFrames), at(kWidth), at(kHeight)};
}

void TAnimate::Describe(TClassBuilder<Self>& type) {
  type.Publish({"Align", "Anchors", "AutoSize", "Color", "Constraints", "Enabled", "ParentColor", "ParentShowHint",
                "PopupMenu", "ShowHint", "Visible"});
  type.Publish("Active", &Self::Active, &Self::SetActive).Default(false);
  type.Publish("Center", &Self::Center, &Self::SetCenter).Default(true);
  type.Publish("FileName", &Self::FileName, &Self::SetFileName).Default("");
  type.Publish("Repetitions", &Self::Repetitions, &Self::SetRepetitions).Default(0);
  type.Publish("StartFrame", &Self::StartFrame, &Self::SetStartFrame).Default(1);
  type.Publish("StopFrame", &Self::StopFrame, &Self::SetStopFrame).Default(0);
  type.Publish("Timers", &Self::Timers, &Self::SetTimers).Default(false);
  type.Publish("Transparent", &Self::Transparent, &Self::SetTransparent).Default(true);
  type.Publish("OnOpen", &Self::OnOpen);
  type.Publish("OnClose", &Self::OnClose);
  type.Publish("OnStart", &Self::OnStart);
  type.Publish("OnStop", &Self::OnStop);
}

TAnimate::TAnimate() { SetSize(100, 80); }

void TAnimate::SetFileName(std::string_view value) {
  if (value == file_name_) return;
  // Read before any member changes, so a file that is refused leaves the present clip as it was.
  const TAviClipInfo info = value.empty() ? TAviClipInfo{} : ReadAviClipInfo(value);
  const bool was_open = Open();
  active_ = false;
  // A new clip discards the old frame range, so StartFrame and StopFrame have to be set after
  // FileName.
  start_frame_ = 1;
  stop_frame_ = 0;
  file_name_ = value;
  info_ = info;
  if (HandleAllocated()) {
    // A null name makes the control close its clip.
    Perform(ACM_OPENA, 0, 0);
    if (Open()) OpenClip();
  }
  if (was_open) OnClose(this);
  if (!Open()) return;
  AdjustSize();
  OnOpen(this);
}

void TAnimate::OpenClip() {
  if (Perform(ACM_OPENA, 0, ToLParam(file_name_.c_str())) == 0) {
    // Takes the name out for the message and clears the member, so that after a failure the object
    // no longer holds the clip.
    const std::string name = std::exchange(file_name_, {});
    info_ = {};
    throw EInvalidOperation(Format("Cannot open AVI %s", name.c_str()));
  }
  // The flag may have been set while there was no window; playback then starts here.
  if (active_) {
    Play(start_frame_, LastFrame(), repetitions_);
  } else {
    Seek(start_frame_);
  }
}

void TAnimate::SetActive(bool value) {
  if (value == active_) return;
  if (!value) return Stop();
  if (!Open()) return;
  Play(start_frame_, LastFrame(), repetitions_);
}

void TAnimate::SetStartFrame(int value) {
  start_frame_ = value;
  // A running clip is not disturbed; the new start counts from the next time it is played.
  if (!active_ && Open()) Seek(value);
}

void TAnimate::Play(int from, int to, int count) {
  if (!Open()) return;
  // Set even without a window, so that OpenClip starts the clip once one is created.
  active_ = true;
  if (!HandleAllocated()) return;
  // The control repeats without end for -1, which a count of 0 stands for here. Its frames count
  // from 0 and these from 1, so 1 to 10 is sent as 0 to 9, and a `from` of 0 also gives the first
  // frame.
  Perform(ACM_PLAY, count == 0 ? static_cast<WPARAM>(-1) : static_cast<WPARAM>(count),
          MAKELPARAM(std::max(from, 1) - 1, std::max(to, 1) - 1));
}

void TAnimate::Stop() {
  active_ = false;
  if (HandleAllocated()) Perform(ACM_STOP);
}

void TAnimate::Seek(int frame) {
  active_ = false;
  if (!HandleAllocated() || !Open()) return;
  const int index = std::max(frame, 1) - 1;
  // Playing a single frame once is how the control seeks: frame 5 is sent as the range 4 to 4.
  Perform(ACM_PLAY, 1, MAKELPARAM(index, index));
}

void TAnimate::SetCenter(bool value) {
  // The option is a window style applied in CreateParams, so the window is built anew, and
  // CreateWnd then reopens the clip.
  if (StoreIfChanged(center_, value)) RecreateWnd();
}

void TAnimate::SetTimers(bool value) {
  if (StoreIfChanged(timers_, value)) RecreateWnd();
}

void TAnimate::SetTransparent(bool value) {
  if (StoreIfChanged(transparent_, value)) RecreateWnd();
}

void TAnimate::CreateParams(TCreateParams& params) {
  const INITCOMMONCONTROLSEX wanted{sizeof wanted, ICC_ANIMATE_CLASS};
  // Registers the control's window class, which must exist before CreateSubClass builds on it.
  InitCommonControlsEx(&wanted);
  Base::CreateParams(params);
  CreateSubClass(params, ANIMATE_CLASSA);
  params.Style |= (center_ ? ACS_CENTER : 0) | (timers_ ? ACS_TIMER : 0) | (transparent_ ? ACS_TRANSPARENT : 0);
}

void TAnimate::CreateWnd() {
  Base::CreateWnd();
  if (Open()) OpenClip();
}

bool TAnimate::CanAutoSize(int& new_width, int& new_height) {
  if (!Open()) return false;
  new_width = info_.frame_width;
  new_height = info_.frame_height;
  return true;
}

void TAnimate::Dispatch(TMessage& message) {
  if (message.Msg == CN_COMMAND) return CNCommand(message);
  Base::Dispatch(message);
}

void TAnimate::CNCommand(TMessage& message) {
  switch (message.NotifyCode()) {
    case ACN_START:
      return OnStart(this);
    case ACN_STOP:
      // Cleared before the event, so a handler sees the clip as stopped and can restart it;
      // SetActive would otherwise return early on an unchanged value.
      active_ = false;
      return OnStop(this);
    default:
      return Base::Dispatch(message);
  }
}

}  // namespace vux
