/*
 * Publishes Bitmap and Control; the drawing itself is inherited.
 */
#include <vux/controls/images/VUXNImage.h>

namespace vux {

void TVUXNImage::Describe(TClassBuilder<Self>& type) { type.Publish({"Bitmap", "Control"}); }

}  // namespace vux
