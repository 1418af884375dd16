#include <vux/controls/labels/VUXBaseLabel.h>
#include <vux/controls/labels/VUXGraphicLabel.h>

namespace vux {

void TVUXGraphicLabel::Describe(TClassBuilder<Self>& type) {
  type.Publish(
      {"About",       "Align",      "Anchors",     "Attributes",       "AutoSize",  "Bevel",     "BrushBackColor",
       "Caption",     "Color",      "Constraints", "DragCursor",       "DragKind",  "DragMode",  "Factor",
       "FillObject",  "Font",       "FontFX",      "ImageIndex",       "ImageList", "ListIndex", "InvertCaption",
       "ParentColor", "ParentFont", "Perspective", "PerspectiveDepth", "Toggle",    "Transform", "Transparent"});
  type.Publish(kLabelEvents);
}

}  // namespace vux
