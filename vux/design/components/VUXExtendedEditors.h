#pragma once

#include <vux/design/components/VUXStandardEditors.h>

// The component editors of the extended controls, the lists and the multimedia controls. The wizard's is a class of
// its own (VUXAssistComponentEditor.h).

namespace vux {

TVUXVerbs VUXTrackBarVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXLImageVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXNImageVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXFillVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXPanelFillVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXStatusBarVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXLEDLabelVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXClockVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXFormDisplayVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXProgressFillVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXShadowFillVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXTechnicalLineVerbs(const TVUXVerbKinds& make);

using TVUXTrackBarComponentEditor = TVUXTableEditor<VUXTrackBarVerbs>;
using TVUXCustomLImageComponentEditor = TVUXTableEditor<VUXLImageVerbs>;
using TVUXNImageComponentEditor = TVUXTableEditor<VUXNImageVerbs>;
using TVUXFillComponentEditor = TVUXTableEditor<VUXFillVerbs>;
using TVUXPanelFillComponentEditor = TVUXTableEditor<VUXPanelFillVerbs>;
using TVUXStatusBarComponentEditor = TVUXTableEditor<VUXStatusBarVerbs>;
using TVUXLEDLabelComponentEditor = TVUXTableEditor<VUXLEDLabelVerbs>;
using TVUXClockComponentEditor = TVUXTableEditor<VUXClockVerbs>;
using TVUXFormDisplayComponentEditor = TVUXTableEditor<VUXFormDisplayVerbs>;
using TVUXProgressFillComponentEditor = TVUXTableEditor<VUXProgressFillVerbs>;
using TVUXShadowFillComponentEditor = TVUXTableEditor<VUXShadowFillVerbs>;
using TVUXTechnicalLineComponentEditor = TVUXTableEditor<VUXTechnicalLineVerbs>;

// Lists
TVUXVerbs VUXColorComboBoxVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXFontComboBoxVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXImageComboBoxVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXImageListBoxVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXCustomListBoxVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXListBoxVerbs(const TVUXVerbKinds& make);

using TVUXColorComboBoxComponentEditor = TVUXTableEditor<VUXColorComboBoxVerbs>;
using TVUXFontComboBoxComponentEditor = TVUXTableEditor<VUXFontComboBoxVerbs>;
using TVUXImageComboBoxComponentEditor = TVUXTableEditor<VUXImageComboBoxVerbs>;
using TVUXImageListBoxComponentEditor = TVUXTableEditor<VUXImageListBoxVerbs>;
using TVUXCustomListBoxComponentEditor = TVUXTableEditor<VUXCustomListBoxVerbs>;

/// A double click opens the header sections' collection editor.
class TVUXListBoxComponentEditor : public TVUXTableEditor<VUXListBoxVerbs, TDefaultEditor> {
 protected:
  void EditProperty(TPropertyEditor& property, bool& go_on) override;
};

// Multimedia
TVUXVerbs VUXLabelFillVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXGraphicLabelVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXShapeVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXWaveCompVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXScrollTextVerbs(const TVUXVerbKinds& make);

using TVUXLabelFillComponentEditor = TVUXTableEditor<VUXLabelFillVerbs>;
using TVUXGraphicLabelComponentEditor = TVUXTableEditor<VUXGraphicLabelVerbs>;
using TVUXCustomShapeComponentEditor = TVUXTableEditor<VUXShapeVerbs>;
using TVUXWaveEditor = TVUXTableEditor<VUXWaveCompVerbs>;
using TVUXScrollTextComponentEditor = TVUXTableEditor<VUXScrollTextVerbs>;

}  // namespace vux
