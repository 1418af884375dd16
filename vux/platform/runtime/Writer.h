#pragma once

#include <vux/platform/runtime/Filer.h>
#include <vux/platform/runtime/ValueWriter.h>

namespace vux {

/// Writes components as a binary form. FormStreams.h has the everyday ways to use it.
class TWriter final : public TFiler, public TValueWriter {
 public:
  explicit TWriter(TStream& stream);

  void DefineProperty(std::string_view name, TReaderProc read, TWriterProc write = nullptr,
                      bool has_data = false) override;
  void DefineBinaryProperty(std::string_view name, TStreamProc read, TStreamProc write = nullptr,
                            bool has_data = false) override;
};

}  // namespace vux
