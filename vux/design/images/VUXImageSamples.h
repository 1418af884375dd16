#pragma once

namespace vux {

/// Lets the designer's screenshots open the image, region, button face, date list and point list editors.
void RegisterImageSamples();

}  // namespace vux
