/*
 * Publishes by name the properties and events that the custom memo already has, and adds no
 * behavior of its own.
 */
#include <vux/editlist/memo/VUXMemo.h>

namespace vux {

void TVUXMemo::Describe(TClassBuilder<Self>& type) {
  type.Publish({"Lines", "WordWrap", "WantTabs", "WantReturns", "Lined", "LineStyle", "TabChars", "Margin",
                "ScrollBars", "HorizScrollBar", "VertScrollBar", "Text", "OnCurrentRowChanged", "OnRowCountChanged",
                "OnMarginRowPaint"});
}

}  // namespace vux
