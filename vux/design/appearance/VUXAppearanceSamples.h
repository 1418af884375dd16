#pragma once

namespace vux {

/// Lets the designer's screenshots open each editor of an appearance object on a new one.
void RegisterAppearanceSamples();

}  // namespace vux
