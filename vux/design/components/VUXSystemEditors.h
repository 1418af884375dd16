#pragma once

#include <vux/design/components/VUXVerbEditor.h>

// The component editors of the dialog, system, form, container and shell components, and the two that the package
// offers without binding them. The form enhancer's and the design window's are beside their own matters.

namespace vux {

TVUXVerbs VUXMessageBoxVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXDialogVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXBrowseDlgVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXMousePosVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXHintVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXShapeHintVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXFormStylerVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXFormFillVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXFormShadowVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXContainerVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXImageListVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXBitmapListVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXGraphicListVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXStringListVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXWaveListVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXStarterVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXSectionVerbs(const TVUXVerbKinds& make);

using TVUXMessageBoxComponentEditor = TVUXTableEditor<VUXMessageBoxVerbs>;
using TVUXDlgEditor = TVUXTableEditor<VUXDialogVerbs>;
using TVUXBrowseDlgEditor = TVUXTableEditor<VUXBrowseDlgVerbs>;
using TVUXMousePosEditor = TVUXTableEditor<VUXMousePosVerbs>;
using TVUXHintComponentEditor = TVUXTableEditor<VUXHintVerbs>;
using TVUXShapeHintComponentEditor = TVUXTableEditor<VUXShapeHintVerbs>;
using TVUXFormStylerComponentEditor = TVUXTableEditor<VUXFormStylerVerbs>;
using TVUXFormFillComponentEditor = TVUXTableEditor<VUXFormFillVerbs>;
using TVUXShadowComponentEditor = TVUXTableEditor<VUXFormShadowVerbs>;
using TVUXContainerComponentEditor = TVUXTableEditor<VUXContainerVerbs>;
using TVUXImageListEditor = TVUXTableEditor<VUXImageListVerbs>;
using TVUXBitmapListEditor = TVUXTableEditor<VUXBitmapListVerbs>;
using TVUXGraphicListEditor = TVUXTableEditor<VUXGraphicListVerbs>;
using TVUXStringListEditor = TVUXTableEditor<VUXStringListVerbs>;
using TVUXWaveListEditor = TVUXTableEditor<VUXWaveListVerbs>;
using TVUXStarterEditor = TVUXTableEditor<VUXStarterVerbs>;
/// For a multi-column list box of two sections or more; raises an Exception for fewer.
using TVUXSectionEditor = TVUXTableEditor<VUXSectionVerbs>;

/// "Edit Filters": opens the editor of the first property that the component offers.
class TVUXFilterComponentEditor : public TDefaultEditor {
 public:
  int GetVerbCount() override { return 1; }
  std::string GetVerb(int index) override { return index == 0 ? "Edit Filters" : ""; }
  void ExecuteVerb(int index) override;

 protected:
  void EditProperty(TPropertyEditor& property, bool& go_on) override;
};

}  // namespace vux
