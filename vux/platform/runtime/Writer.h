#pragma once

#include <vux/platform/runtime/Filer.h>
#include <vux/platform/runtime/ValueWriter.h>

namespace vux {

/// What an object sees of the form writer while it writes a property of its own. The writing itself is
/// TFormWriter's, so a program that saves no form does not carry it.
class TWriter : public TFiler, public TValueWriter {
 protected:
  using TValueWriter::TValueWriter;
  ~TWriter() = default;
};

}  // namespace vux
