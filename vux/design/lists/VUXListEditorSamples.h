#pragma once

namespace vux {

/// Registers a sample of each dialog of the list editors, for the designer's screenshots.
void RegisterListEditorSamples();

}  // namespace vux
