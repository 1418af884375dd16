// Texts typed into the object inspector, which its property editors read as values.

#include <designer/FormDesigner.h>
#include <tests/fuzz/Fuzz.h>
#include <vux/controls/buttons/VUXButton.h>
#include <vux/controls/labels/VUXLabel.h>
#include <vux/controls/shapes/VUXShapeControl.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/design/registration/VUXPackage.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/editlist/masked/VUXMaskEdit.h>
#include <vux/editlist/memo/VUXMemo.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/ide/IdeStartup.h>
#include <vux/platform/runtime/Exception.h>

namespace vux::fuzz {
namespace {

TBytes PropertyTextSample() {
  return BytesOf(
      "Shown\nclRed\n[fsBold,fsItalic]\n120\nTrue\nArial\ntaCenter\n$00FF8000\n-8\n\nalCl\n0.5\nbsDouble\nfalse\n"
      "clWindowText\n[]\n2147483647\nButton1\nshown text\n12");
}

/// The editors of a component's properties and of their sub-properties.
void CollectEditors(TPropertyEditors editors, std::vector<std::unique_ptr<TPropertyEditor>>& all) {
  for (auto& editor : editors) {
    if (editor->GetAttributes().Contains(TPropertyAttribute::paSubProperties))
      CollectEditors(editor->GetProperties(), all);
    all.push_back(std::move(editor));
  }
}

/// Gives the lines of the input, in turn, to every property editor of a few components, as the inspector does with
/// what the user types. An editor refuses a text that is no value of its property with an Exception, which the
/// inspector shows; the next text is still taken.
void ReadPropertyText(TInput input) {
  const std::vector<std::string> lines = LinesOf(input);
  const TStartup startup{IdeInitializations(), PackageInitializations()};
  designer::TFormDesigner designer;
  std::vector<std::unique_ptr<TPropertyEditor>> editors;
  for (const TClass& type :
       {TClass::Of<TVUXButton>(), TClass::Of<TVUXLabel>(), TClass::Of<TVUXShapeControl>(), TClass::Of<TVUXMaskEdit>(),
        TClass::Of<TVUXMemo>(), TClass::Of<TVUXListBox>(), TClass::Of<TVUXImageList>()}) {
    TComponent& component = designer.Place(type, {8, 8, 120, 40});
    CollectEditors(GetComponentProperties({&component}, designer), editors);
  }
  std::size_t line = 0;
  for (const auto& editor : editors) {
    if (!editor->IsAlive()) continue;
    try {
      editor->SetValue(lines[line++ % lines.size()]);
    } catch (const Exception&) {
    }
  }
  for (const auto& editor : editors) {
    if (!editor->IsAlive()) continue;
    editor->GetValue();
    editor->GetValues();
    editor->IsDefault();
  }
  designer.Save(WriteInputFile("form", {}));
}

constexpr std::string_view kPropertyTokens[] = {"\n",   "[", "]", ",", "$",  "-",       "cl",    "fs",
                                                "True", "(", ")", "'", "#0", "9999999", "1e308", " "};

/// A memo whose characters are spaced to the end of the range.
constexpr std::uint64_t kPropertyTextSeeds[] = {1813, 9192, 16327};

constexpr TFuzzReader kReaders[] = {
    {"PropertyText", PropertyTextSample, ReadPropertyText, kMayLoad, kPropertyTokens, nullptr, kPropertyTextSeeds},
};

}  // namespace

std::span<const TFuzzReader> DesignReaders() { return kReaders; }

}  // namespace vux::fuzz
