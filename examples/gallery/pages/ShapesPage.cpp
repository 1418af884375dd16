/*
 * Registers the shape control classes for a page that has no behaviour of its own: it attaches no
 * handlers and sets no values, so a further kind of shape on the page needs only its class added
 * to this list.
 */
#include <examples/gallery/Page.h>
#include <vux/controls/shapes/VUXDrawEdge.h>
#include <vux/controls/shapes/VUXFill.h>
#include <vux/controls/shapes/VUXRepeatedShape.h>
#include <vux/controls/shapes/VUXShadowFill.h>
#include <vux/controls/shapes/VUXShapeLabel.h>
#include <vux/controls/shapes/VUXTechnicalLine.h>
#include <vux/controls/shapes/VUXTeethShape.h>
#include <vux/controls/shapes/VUXTeethShapeLabel.h>

namespace vux::gallery {

class TShapesPage : public TPage {
  VUX_CLASS(TShapesPage, TPage);

 public:
  TShapesPage() {
    RegisterClasses<TVUXDrawEdge, TVUXFill, TVUXRepeatedShape, TVUXShadowFill, TVUXShapeControl, TVUXShapeLabel,
                    TVUXTechnicalLine, TVUXTeethShape, TVUXTeethShapeLabel>();
  }
};

template TClass PageClass<TShapesPage>();

}  // namespace vux::gallery
