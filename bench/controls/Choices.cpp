#include <bench/support/Bench.h>
#include <vux/controls/choices/VUXCheckBox.h>
#include <vux/core/VUXStartup.h>
#include <vux/platform/PlatformStartup.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>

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

}  // namespace
}  // namespace vux

int main(int argc, char** argv) {
  using namespace vux;
  const TStartup startup{PlatformInitializations(), CoreInitializations()};
  return bench::Run(argc, argv, {{"buttons.check-toggle", 1.0, CheckToggle}});
}
