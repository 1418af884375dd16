/*
 * Publishes the LED label's properties and the common label events; the behaviour, and the
 * defaults of Digits, Style and Value, come from TVUXLEDCustomLabel.
 */
#include <vux/controls/labels/VUXBaseLabel.h>
#include <vux/controls/labels/VUXLEDLabel.h>

namespace vux {

void TVUXLEDLabel::Describe(TClassBuilder<Self>& type) {
  type.Publish({"About",          "Align",     "Anchors",    "AutoSize", "Bevel",       "Caption", "Color",
                "Constraints",    "Digits",    "DragCursor", "DragKind", "DragMode",    "Enabled", "LED",
                "ParentShowHint", "PopupMenu", "ShowHint",   "Style",    "Transparent", "Value",   "Visible"});
  type.Publish(kLabelEvents);
}

}  // namespace vux
