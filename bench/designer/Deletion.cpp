#include <bench/support/Bench.h>
#include <designer/FormDesigner.h>
#include <vux/platform/PlatformStartup.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/windowing/Application.h>

#include <string>

namespace vux {
namespace {

/// A shown form in the designer with `count` components on it, buttons and labels in turn, all of them selected; timed
/// is deleting the selection until the designer has caught up with it.
auto DeleteAll(int count) {
  return [count] {
    designer::TFormDesigner designer;
    TForm& form = designer.Form();
    form.SetBounds(0, 0, 800, 600);
    for (int index = 0; index < count; ++index) {
      const bool is_button = index % 2 == 0;
      TControl& control = is_button ? static_cast<TControl&>(*Create<TButton>(&form)) : *Create<TLabel>(&form);
      control.SetName((is_button ? "Button" : "Label") + std::to_string(index + 1));
      control.SetBounds(index % 40 * 20, index / 40 % 30 * 20, 18, 18);
      control.SetParent(&form);
    }
    designer.Show();
    designer.SelectAll();
    Application().ProcessMessages();
    return bench::Seconds([&] {
      designer.DeleteSelection();
      Application().ProcessMessages();
    });
  };
}

/// 1,000 components against 100.
double DeleteGrowth() { return bench::MedianRatio(DeleteAll(1'000), DeleteAll(100)); }

}  // namespace
}  // namespace vux

int main(int argc, char** argv) {
  using namespace vux;
  const TStartup startup{PlatformInitializations()};
  return bench::Run(argc, argv, {{"designer.delete-growth", 13, DeleteGrowth}});
}
