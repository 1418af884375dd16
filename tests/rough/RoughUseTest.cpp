// Rough use of every gallery page: seeded random mouse and key input, resizing and changes of look, after which
// nothing has crashed and no GDI object, window or timer is left over.
//
//   ./dev test rough --gtest_filter='RoughUse.*'                      the short fixed run
//   ./dev test rough --events=100000 --seed=7                         or VUX_ROUGH_EVENTS and VUX_ROUGH_SEED
//
// The events are split evenly over the pages. A failure names its page and seed; the same seed and count repeat it.

#include <examples/gallery/GalleryForm.h>
#include <examples/gallery/Navigator.h>
#include <gtest/gtest.h>
#include <tests/rough/Settings.h>
#include <tests/support/Faults.h>
#include <tests/support/Input.h>
#include <tests/support/Leaks.h>
#include <tests/support/Look.h>
#include <tests/support/Modal.h>
#include <tests/support/Pump.h>
#include <vux/platform/stock/Panel.h>
#include <vux/platform/windowing/Application.h>

#include <map>
#include <random>

namespace vux::gallery {
namespace {

using namespace test;
using enum TShiftKey;

constexpr int kDefaultEvents = 2500;  // in all, for CI
int EventsPerPage() {
  const long long total = RoughSetting("events", "VUX_ROUGH_EVENTS").value_or(kDefaultEvents);
  return static_cast<int>(std::max<long long>(1, total / std::ssize(Pages())));
}

/// Controls whose use would leave the gallery: the starter runs another program.
bool IsKeptOut(const TControl& control) { return control.Name() == "StartButton"; }

/// Keys that stay inside the program: nothing that closes a window, switches programs or leaves the desktop.
struct TKey {
  WORD key;
  TShiftState shift;
};

const std::vector<TKey>& Keys() {
  static const std::vector<TKey> keys = [] {
    std::vector<TKey> all = {
        {VK_TAB, {}},       {VK_TAB, {ssShift}},  {VK_LEFT, {}},        {VK_RIGHT, {}},  {VK_UP, {}},
        {VK_DOWN, {}},      {VK_LEFT, {ssShift}}, {VK_RIGHT, {ssCtrl}}, {VK_HOME, {}},   {VK_END, {}},
        {VK_PRIOR, {}},     {VK_NEXT, {}},        {VK_RETURN, {}},      {VK_ESCAPE, {}}, {VK_SPACE, {}},
        {VK_BACK, {}},      {VK_DELETE, {}},      {VK_INSERT, {}},      {VK_F2, {}},     {VK_F4, {}},
        {VK_DOWN, {ssAlt}}, {'A', {ssCtrl}},      {'C', {ssCtrl}},      {'V', {ssCtrl}}, {'Z', {ssCtrl}},
        {VK_ADD, {}},       {VK_SUBTRACT, {}},
    };
    for (WORD letter = 'A'; letter <= 'Z'; ++letter) {
      all.push_back({letter, {}});
      all.push_back({letter, {ssShift}});
      all.push_back({letter, {ssAlt}});
    }
    for (WORD digit = '0'; digit <= '9'; ++digit) all.push_back({digit, {}});
    return all;
  }();
  return keys;
}

std::string KeyName(const TKey& key) {
  std::string name;
  if (key.shift.Contains(ssShift)) name += "Shift+";
  if (key.shift.Contains(ssCtrl)) name += "Ctrl+";
  if (key.shift.Contains(ssAlt)) name += "Alt+";
  if ((key.key >= 'A' && key.key <= 'Z') || (key.key >= '0' && key.key <= '9')) return name + char(key.key);
  return name + "key " + std::to_string(key.key);
}

bool IsOwnWindow(HWND window) {
  return window != nullptr && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
}

std::mt19937 Engine(unsigned seed, unsigned page) {
  std::seed_seq sequence{seed, page};
  return std::mt19937(sequence);
}

/// Drives one page with random input.
class TRoughUser {
 public:
  TRoughUser(TGalleryForm& gallery, int page, unsigned seed)
      : gallery_(gallery), page_(page), seed_(seed), random_(Engine(seed, static_cast<unsigned>(page))) {}

  void Run(int events) {
    for (event_ = 0; event_ < events && !::testing::Test::HasFatalFailure(); ++event_) {
      if (event_ % kEventsPerWatchdog == 0) RestartWatchdog();
      KeepForeground();
      rescue_.Run([this] { Act(); });
      ReleaseInput();
      if (event_ % kEventsPerHeapCheck == 0 && !HeapsAreSound()) {
        ADD_FAILURE() << Where() << ": the heap is damaged";
        return;
      }
    }
    ReleaseInput();
    Pump();
  }

  std::string Where() const {
    return "page \"" + std::string(Pages()[page_].title) + "\", seed " + std::to_string(seed_) + ", event " +
           std::to_string(event_) + " (" + what_ + ")";
  }

  const std::map<std::string, int>& Exceptions() const { return exceptions_; }
  void Raised(const std::string& message) { ++exceptions_[message]; }

 private:
  static constexpr int kEventsPerWatchdog = 50;
  static constexpr int kEventsPerHeapCheck = 500;

  int Below(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(random_); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  void Note(std::string what) {
    what_ = std::move(what);
    SetCrashNote(Where());
  }

  /// Keys reach the foreground window, which must be one of the gallery's.
  void KeepForeground() {
    if (!IsOwnWindow(GetForegroundWindow())) SetForegroundWindow(gallery_.Handle());
  }

  TRect ContentRect() const {
    const auto& content = gallery_.Get<TPanel>("Content");
    const TPoint origin = content.ClientToScreen({0, 0});
    return TRect(origin.x, origin.y, origin.x + content.Width(), origin.y + content.Height());
  }

  static bool IsSeen(const TControl& control) {
    for (const TControl* step = &control; step != nullptr; step = step->Parent()) {
      if (!step->Visible()) return false;
    }
    return true;
  }

  void CollectControls(const TWinControl& parent, std::vector<const TControl*>& controls) const {
    for (int index = 0; index < parent.ControlCount(); ++index) {
      const TControl& control = *parent.Controls(index);
      if (!IsSeen(control)) continue;
      if (!IsKeptOut(control)) controls.push_back(&control);
      if (const auto* container = dynamic_cast<const TWinControl*>(&control)) CollectControls(*container, controls);
    }
  }

  /// Somewhere on a control of the page, or anywhere in the page's part of the gallery.
  TPoint RandomPoint() {
    const TRect area = ContentRect();
    std::vector<const TControl*> controls;
    if (gallery_.Page() != nullptr) CollectControls(*gallery_.Page(), controls);
    for (int attempt = 0; attempt < 4 && !controls.empty() && Below(3) > 0; ++attempt) {
      const TControl& control = *controls[Below(static_cast<int>(controls.size()))];
      const TPoint point =
          control.ClientToScreen({Below(std::max(1, control.Width())), Below(std::max(1, control.Height()))});
      if (!area.Contains(point)) continue;
      target_ = std::string(control.ClassName()) + " " + control.Name();
      return point;
    }
    target_ = "the page";
    return {Between(area.left, area.right - 1), Between(area.top, area.bottom - 1)};
  }

  std::string At(TPoint point) const {
    const TPoint client = point - gallery_.ClientOrigin();
    return " at " + std::to_string(client.x) + "," + std::to_string(client.y) + " on " + target_;
  }

  /// A point that another control has not been kept out of.
  TPoint SafePoint() {
    for (;;) {
      const TPoint point = RandomPoint();
      const HWND window = WindowFromPoint(point);
      const TControl* control = FindControl(window);
      if (control == nullptr || !IsKeptOut(*control)) return point;
    }
  }

  void Act() {
    const int choice = Below(1000);
    if (choice < 250) {
      const TPoint point = SafePoint();
      Note("move" + At(point));
      MoveMouseOnScreen(point);
    } else if (choice < 500) {
      const TPoint point = SafePoint();
      const auto button = std::array{TMouseButton::mbLeft, TMouseButton::mbLeft, TMouseButton::mbLeft,
                                     TMouseButton::mbRight, TMouseButton::mbMiddle}[Below(5)];
      Note("click of button " + std::to_string(static_cast<int>(button)) + At(point));
      MoveMouseOnScreen(point);
      MouseDown(button);
      MouseUp(button);
    } else if (choice < 570) {
      const TPoint point = SafePoint();
      Note("double click" + At(point));
      DoubleClick(gallery_, point - gallery_.ClientOrigin());
    } else if (choice < 650) {
      const TPoint from = SafePoint();
      const TPoint to = SafePoint();
      Note("drag" + At(from) + " to " + At(to));
      MoveMouseOnScreen(from);
      MouseDown();
      for (int step = 1; step <= 3; ++step) {
        MoveMouseOnScreen({from.x + (to.x - from.x) * step / 3, from.y + (to.y - from.y) * step / 3});
      }
      MouseUp();
    } else if (choice < 700) {
      const TPoint point = SafePoint();
      const int notches = Below(2) == 0 ? -Between(1, 3) : Between(1, 3);
      Note("wheel by " + std::to_string(notches) + At(point));
      MoveMouseOnScreen(point);
      TurnWheel(notches);
    } else if (choice < 990) {
      const TKey& key = Keys()[Below(static_cast<int>(Keys().size()))];
      const HWND focus = GetFocus();
      const TControl* control = FindControl(focus);
      if (control != nullptr && IsKeptOut(*control)) return;
      Note(KeyName(key) + " in " +
           (control != nullptr ? std::string(control->ClassName()) + " " + control->Name() : "a window"));
      PressKey(key.key, key.shift);
    } else if (choice < 996) {
      const TSize size(Between(560, 960), Between(420, 672));
      Note("resize to " + std::to_string(size.cx) + " x " + std::to_string(size.cy));
      gallery_.SetClientSize(size);
      Pump();
    } else {
      const TLook look = Below(2) == 0 ? TLook::kClassic : TLook::kThemed;
      Note(std::string("switch to the ") + (look == TLook::kClassic ? "classic" : "themed") + " look");
      rescue_.End();  // no input to rescue
      SetLook(look);
      Pump();
    }
  }

  TGalleryForm& gallery_;
  int page_;
  unsigned seed_;
  std::mt19937 random_;
  int event_ = 0;
  std::string what_;
  std::string target_;
  TStuckInputRescue rescue_;
  std::map<std::string, int> exceptions_;
};

class RoughUse : public testing::TestWithParam<int> {
 protected:
  ~RoughUse() override { Application().OnException = nullptr; }

  /// Shows the page in a new gallery, drives it, and frees the gallery.
  void UsePage(unsigned seed, int events) {
    SCOPED_TRACE("page \"" + std::string(Pages()[GetParam()].title) + "\" with seed " + std::to_string(seed));
    MoveMouseAway();
    TOwned<TGalleryForm> gallery(Application().CreateForm<TGalleryForm>());
    gallery->Show();
    SetForegroundWindow(gallery->Handle());
    gallery->ShowPage(GetParam());
    // The rest of the gallery stays as it is: Tab and the arrows would otherwise change the page.
    gallery->Get<TNavigator>("Navigator").SetEnabled(false);
    Pump();
    TRoughUser user(*gallery, GetParam(), seed);
    Application().OnException = [&](TObject*, const Exception& error) { user.Raised(error.Message()); };
    {
      // Each modal window is closed with Escape; one that stays is closed by force.
      const TAnyModalAnswer answer([](HWND) { PressKey(VK_ESCAPE); });
      user.Run(events);
    }
    where_ = user.Where();
    Application().OnException = nullptr;
    for (const auto& [message, count] : user.Exceptions()) {
      std::printf("  %s: %d x raised \"%s\"\n", Pages()[GetParam()].title.data(), count, message.c_str());
    }
    gallery.Reset();
    SetLook(TLook::kClassic);
    MoveMouseAway();
    Pump();
  }

  std::string where_;
};

TEST_P(RoughUse, LeavesNothingBehind) {
  const unsigned seed = RoughSeed();
  const int events = EventsPerPage();
  // What the library and the system make on first use and keep looks like a leak: the page is tried once before.
  UsePage(seed + 1, std::min(events, 20));
  const TLeakCheck leaks;
  UsePage(seed, events);
  if (leaks.Report().empty()) return;
  // Caches may have filled. What grows a second time is lost.
  const TLeakCheck second_time;
  UsePage(seed, events);
  EXPECT_EQ(second_time.Report(), "") << "after " << where_;
  SetCrashNote("");
}

std::string PageCaseName(const testing::TestParamInfo<int>& info) {
  std::string name;
  for (const char character : Pages()[info.param].title) {
    if (std::isalnum(static_cast<unsigned char>(character))) name += character;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(, RoughUse, testing::Range(0, static_cast<int>(std::ssize(Pages()))), PageCaseName);

}  // namespace
}  // namespace vux::gallery
