/*
 * Times a replace-all in the strings editor on 10,000 lines against 1,000. ReplaceAll returns a
 * closure that builds a fresh editor, fills it and returns the seconds of the replacement alone. A
 * fresh text is needed for each run, since a replaced one has no matches left.
 */
#include <bench/support/Bench.h>
#include <vux/core/VUXStartup.h>
#include <vux/design/texts/VUXStringEditor.h>
#include <vux/platform/PlatformStartup.h>
#include <vux/platform/runtime/Strings.h>
#include <vux/platform/stock/FindDialog.h>
#include <vux/platform/windowing/Application.h>

#include <string>

namespace vux {
namespace {

/// Replacing every match in the strings editor, as its replace dialog asks it to, in lines that each hold one.
auto ReplaceAll(int line_count) {
  return [line_count] {
    auto editor = CreateOwned<TVUXFrmStringEditor>(&Application());
    editor->Show();
    std::string text;
    for (int line = 0; line < line_count; ++line) text += "alpha beta gamma " + std::to_string(line) + "\r\n";
    editor->Lines().SetText(text);
    auto& replace = editor->Get<TReplaceDialog>("ReplaceDialog");
    // The lines hold "beta" in lower case; the options below do not ask for matching case.
    replace.SetFindText("Beta");
    replace.SetReplaceText("delta");
    replace.SetOptions({TFindOption::frReplaceAll, TFindOption::frDown});
    // Painting left over from the setup is done here, before the clock starts.
    Application().ProcessMessages();
    return bench::Seconds([&] {
      replace.OnReplace(&replace);
      // Messages that the replacement posts are handled inside the timed part, so they count as
      // well.
      Application().ProcessMessages();
    });
  };
}

/// 10,000 lines against 1,000.
double ReplaceAllGrowth() { return bench::MedianRatio(ReplaceAll(10'000), ReplaceAll(1'000)); }

}  // namespace
}  // namespace vux

int main(int argc, char** argv) {
  using namespace vux;
  const TStartup startup{PlatformInitializations(), CoreInitializations()};
  return bench::Run(argc, argv, {{"editors.strings-replace-all-growth", 13, ReplaceAllGrowth}});
}
