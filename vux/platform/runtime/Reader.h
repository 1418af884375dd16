#pragma once

#include <vux/platform/runtime/Filer.h>
#include <vux/platform/runtime/ValueReader.h>

namespace vux {

/// Builds components from a binary form. FormStreams.h has the everyday ways to use it.
class TReader final : public TFiler, public TValueReader {
 public:
  explicit TReader(TStream& stream);
  ~TReader();

  void DefineProperty(std::string_view name, TReaderProc read, TWriterProc write = nullptr,
                      bool has_data = false) override;
  void DefineBinaryProperty(std::string_view name, TStreamProc read, TStreamProc write = nullptr,
                            bool has_data = false) override;

  /// Reads the properties and children of `component`: the work of TComponent::ReadState.
  void ReadData(TComponent& component);

  /// Who will own the components that are read next.
  TComponent* Owner() const { return owner_; }
  void SetOwner(TComponent* owner) { owner_ = owner; }

  /// The component whose children are being read.
  TComponent* Parent() const { return parent_; }
  void SetParent(TComponent* parent) { parent_ = parent; }

 private:
  TComponent* owner_ = nullptr;
  TComponent* parent_ = nullptr;
};

}  // namespace vux
