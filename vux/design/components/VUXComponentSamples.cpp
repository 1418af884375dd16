#include <vux/design/components/VUXComponentSamples.h>

#include <vux/design/components/VUXHideNonVCfrm.h>
#include <vux/design/components/VUXSectionEditorDlg.h>
#include <vux/design/components/VUXStatusBarEditorDlg.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/windowing/Form.h>
#include <vux/system/application/VUXStopWatch.h>
#include <vux/system/designtime/VUXHideNonVC.h>
#include <vux/system/hints/VUXHint.h>

namespace vux {

void RegisterComponentSamples() {
  RegisterEditorSample([] {
    const TOwned dialog(Create<TVUXStatusBarEditorDlg>(nullptr));
    dialog->Execute();
  });
  RegisterEditorSample([] {
    // The sample's header gets the width of its list box from the layout of a window.
    const auto form = CreateOwned<TForm>();
    auto* list_box = Create<TVUXListBox>(form.Get());
    list_box->SetParent(form.Get());
    list_box->SetBounds(0, 0, 300, 120);
    list_box->Handle();
    list_box->HeaderSections().Clear();
    for (const auto& [text, width] : {std::pair{"Name", 120}, std::pair{"Size", 60}, std::pair{"Modified", 110}}) {
      THeaderSection& section = list_box->HeaderSections().Add();
      section.SetText(text);
      section.SetWidth(width);
    }
    VUXExecuteSectionEditor(*list_box);
  });
  RegisterEditorSample([] {
    // The design window stays open beside the designer; shown modally, it is taken like the dialogs.
    const auto form = CreateOwned<TForm>();
    form->SetName("MainForm");
    Create<TVUXStopWatch>(form.Get())->SetName("Lap");
    Create<TVUXHint>(form.Get())->SetName("Tips");
    auto* hider = Create<TVUXHideNonVC>(form.Get());
    hider->SetName("Hider");
    const TOwned window(Create<TVUXHideNonVCfrm>(nullptr));
    window->SetComponent(hider);
    window->ShowModal();
  });
}

}  // namespace vux
