#include <bench/support/Bench.h>
#include <vux/controls/choices/VUXCheckBox.h>
#include <vux/core/VUXStartup.h>
#include <vux/platform/PlatformStartup.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>

#include <psapi.h>

#include <algorithm>

namespace vux {
namespace {

double CheckToggle() {
  const auto form = CreateOwned<TForm>();
  auto* ours = Create<TVUXCheckBox>(form.Get());
  ours->SetParent(form.Get());
  ours->SetCaption("Remember me");
  const HWND native = CreateWindowExA(0, "BUTTON", "Remember me", WS_CHILD | WS_VISIBLE | BS_CHECKBOX, 0, 40,
                                      ours->Width(), ours->Height(), form->Handle(), nullptr, nullptr, nullptr);
  SendMessageA(native, WM_SETFONT, reinterpret_cast<WPARAM>(ours->Font().Handle()), FALSE);
  form->Show();
  Application().ProcessMessages();

  // Both redraw all of themselves, box and caption, in the same font.
  bool is_native_checked = false;
  return bench::TimeRatio(
      [&] {
        ours->Toggle();
        ours->Invalidate();
        ours->Update();
      },
      [&] {
        is_native_checked = !is_native_checked;
        SendMessageA(native, BM_SETCHECK, is_native_checked, 0);
        InvalidateRect(native, nullptr, TRUE);
        UpdateWindow(native);
      });
}

constexpr int kBoxCount = 200;

/// How check boxes are set out on a form, in rows.
struct TBoxLayout {
  int in_row;
  TSize size;
  std::string_view caption;  ///< before each box's number
};

constexpr TBoxLayout kRoomy{8, {90, 20}, "Option "};
/// Small enough that a form of 1,000 boxes shows them all on the screen.
constexpr TBoxLayout kDense{25, {40, 16}, ""};

TRect BoxBounds(int index, const TBoxLayout& layout = kRoomy) {
  return Bounds(index % layout.in_row * layout.size.cx, index / layout.in_row * layout.size.cy, layout.size.cx,
                layout.size.cy);
}

std::string BoxCaption(int index, const TBoxLayout& layout = kRoomy) {
  return std::string(layout.caption) + IntToStr(index);
}

TRect FormBounds(int count, const TBoxLayout& layout) {
  return Bounds(0, 0, layout.in_row * layout.size.cx + 20, (count / layout.in_row + 1) * layout.size.cy + 40);
}

/// A shown form of check boxes, made and painted.
TOwned<TForm> OurBoxes(int count, const TBoxLayout& layout = kRoomy) {
  auto form = CreateOwned<TForm>();
  form->SetBoundsRect(FormBounds(count, layout));
  for (int index = 0; index < count; ++index) {
    auto* box = Create<TVUXCheckBox>(form.Get());
    box->SetBoundsRect(BoxBounds(index, layout));
    box->SetCaption(BoxCaption(index, layout));
    box->SetParent(form.Get());
  }
  form->Show();
  RedrawWindow(form->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  return form;
}

/// The same of the system's check boxes, on a plain window of the system's dialog class.
THandle<HWND, DestroyWindow> SystemBoxes(int count) {
  const TRect form = FormBounds(count, kRoomy);
  THandle<HWND, DestroyWindow> window(CreateWindowExA(0, "#32770", "", WS_OVERLAPPEDWINDOW, form.left, form.top,
                                                      form.Width(), form.Height(), nullptr, nullptr, nullptr, nullptr));
  const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  for (int index = 0; index < count; ++index) {
    const TRect bounds = BoxBounds(index);
    const HWND box =
        CreateWindowExA(0, "BUTTON", BoxCaption(index).c_str(), WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, bounds.left,
                        bounds.top, bounds.Width(), bounds.Height(), window.Get(), nullptr, nullptr, nullptr);
    SendMessageA(box, WM_SETFONT, ToWParam(font), FALSE);
  }
  ShowWindow(window.Get(), SW_SHOW);
  RedrawWindow(window.Get(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  return window;
}

/// A form of check boxes made, shown and painted for the first time.
double CheckFirstPaint() {
  return bench::MedianRatio(
      [] {
        TOwned<TForm> form;
        return bench::Seconds([&] { form = OurBoxes(kBoxCount); });
      },
      [] {
        THandle<HWND, DestroyWindow> window;
        return bench::Seconds([&] { window = SystemBoxes(kBoxCount); });
      });
}

/// A form of 10, 100 and 1,000 check boxes made, shown and painted for the first time: the worse of the ten-fold
/// steps.
double CheckFirstPaintGrowth() {
  const auto first_paint = [](int count) {
    return [count] {
      TOwned<TForm> form;
      return bench::Seconds([&] { form = OurBoxes(count, kDense); });
    };
  };
  const double first = bench::MedianRatio(first_paint(100), first_paint(10));
  return std::max(first, bench::MedianRatio(first_paint(1'000), first_paint(100)));
}

/// The commit charge, which is the private memory of the process; Wine reports no other figure of it.
std::size_t PrivateBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters.PagefileUsage;
}

/// What a shown check box adds to the private memory of the process, against a check box of the system. Wine keeps
/// most of what a window costs in its server, so the system's share here is small; the row guards against growth.
double CheckMemory() {
  constexpr int kCount = 5'000;
  // The first set fills the caches that any number of check boxes share, and takes up the memory that earlier work
  // has freed; it stays while the second is measured, which must then grow the heap, whatever ran before.
  const auto grows_by = [](auto make) {
    const auto first = make(kCount);
    const std::size_t before = PrivateBytes();
    const auto second = make(kCount);
    return static_cast<double>(PrivateBytes() - before);
  };
  return grows_by([](int count) { return OurBoxes(count); }) / grows_by(SystemBoxes);
}

}  // namespace
}  // namespace vux

int main(int argc, char** argv) {
  using namespace vux;
  const TStartup startup{PlatformInitializations(), CoreInitializations()};
  return bench::Run(argc, argv,
                    {{"buttons.check-toggle", 1.0, CheckToggle},
                     {"buttons.check-first-paint", 1.5, CheckFirstPaint},
                     {"buttons.check-first-paint-growth", 13, CheckFirstPaintGrowth},
                     {"buttons.check-memory", 30, CheckMemory}});
}
