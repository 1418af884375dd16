/*
 * Binds each verb table declared here to a component editor class at compile time. When the
 * designer asks an editor for its verb count, the editor calls its table with a maker for the
 * component and keeps the returned rows. Texts and actions are then served from those rows by
 * index, so a text that shows a state is as fresh as the last count.
 */
#pragma once

#include <vux/design/components/VUXVerbEditor.h>

// The component editors of the standard and edit controls. Each is a table of verbs, which the editors of related
// components extend.

namespace vux {

// The signature must stay that of TVUXVerbTable, since the function itself is the template
// argument of its editor.
TVUXVerbs VUXLabelVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXInfoLabelVerbs(const TVUXVerbKinds& make);
// Bound below over TDefaultEditor, so Edit and whatever else the verb editor leaves alone come
// from that class rather than from TComponentEditor.
TVUXVerbs VUXGraphicButtonVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXCustomButtonVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXDrawEdgeVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXSimplePanelVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXBackPanelVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXProgressVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXButtonGroupVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXGroupBoxVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXButtonControlVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXScrollBarVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXEditVerbs(const TVUXVerbKinds& make);
TVUXVerbs VUXMemoVerbs(const TVUXVerbKinds& make);

using TVUXLabelComponentEditor = TVUXTableEditor<VUXLabelVerbs>;
using TVUXInfoLabelComponentEditor = TVUXTableEditor<VUXInfoLabelVerbs>;
using TVUXBaseGraphicButtonComponentEditor = TVUXTableEditor<VUXGraphicButtonVerbs, TDefaultEditor>;
using TVUXCustomButtonComponentEditor = TVUXTableEditor<VUXCustomButtonVerbs, TDefaultEditor>;
using TVUXDrawEdgeComponentEditor = TVUXTableEditor<VUXDrawEdgeVerbs>;
using TVUXSimplePanelComponentEditor = TVUXTableEditor<VUXSimplePanelVerbs>;
using TVUXBackPanelComponentEditor = TVUXTableEditor<VUXBackPanelVerbs>;
using TVUXProgressComponentEditor = TVUXTableEditor<VUXProgressVerbs>;
using TVUXCustomButtonGroupComponentEditor = TVUXTableEditor<VUXButtonGroupVerbs>;
using TVUXGroupBoxComponentEditor = TVUXTableEditor<VUXGroupBoxVerbs>;
using TVUXButtonControlComponentEditor = TVUXTableEditor<VUXButtonControlVerbs, TDefaultEditor>;
using TVUXScrollBarComponentEditor = TVUXTableEditor<VUXScrollBarVerbs>;
using TVUXEditComponentEditor = TVUXTableEditor<VUXEditVerbs, TDefaultEditor>;
/// The edit's verbs and, unless the memo is data-aware, its "Lines".
using TVUXMemoComponentEditor = TVUXTableEditor<VUXMemoVerbs, TDefaultEditor>;

}  // namespace vux
