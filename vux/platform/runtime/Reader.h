#pragma once

#include <vux/platform/runtime/Filer.h>
#include <vux/platform/runtime/ValueReader.h>

namespace vux {

/// What a component sees of the form reader while it is being read. The reading itself is TFormReader's, so a
/// program that loads no form does not carry it.
class TReader : public TFiler, public TValueReader {
 public:
  /// Reads the properties and children of `component`: the work of TComponent::ReadState.
  virtual void ReadData(TComponent& component) = 0;

  /// Who will own the children of the component being read, unless its GetChildOwner names another. It starts as the
  /// root for each component.
  TComponent* Owner() const { return owner_; }

  /// The component inside which the one being read is stored; null for the root.
  TComponent* Parent() const { return parent_; }

 protected:
  using TValueReader::TValueReader;
  ~TReader() = default;

  TComponent* owner_ = nullptr;
  TComponent* parent_ = nullptr;
};

}  // namespace vux
