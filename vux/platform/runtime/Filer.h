#pragma once

#include <string_view>

#include <vux/platform/runtime/FunctionRef.h>

namespace vux {

class TComponent;
class TPersistent;
class TReader;
class TStream;
class TWriter;

/// What an object sees of the form reader or writer while it names the properties that it streams by hand:
///
///     void TShape::DefineProperties(TFiler& filer) {
///       Base::DefineProperties(filer);
///       filer.DefineProperty(
///           "Corners", [this](TReader& reader) { corners_ = reader.ReadInteger(); },
///           [this](TWriter& writer) { writer.WriteInteger(corners_); }, corners_ != 0);
///       filer.DefineProperty("Rounded", [](TReader& reader) { reader.SkipValue(); });  // of older forms
///     }
///
/// The callbacks run before the call returns, or not at all.
class TFiler {
 public:
  using TReaderProc = TFunctionRef<void(TReader& reader)>;
  using TWriterProc = TFunctionRef<void(TWriter& writer)>;
  using TStreamProc = TFunctionRef<void(TStream& stream)>;

  TFiler(const TFiler&) = delete;
  TFiler& operator=(const TFiler&) = delete;

  /// A property of one tagged value (a list counts as one). It is written only with `write` and `has_data`.
  virtual void DefineProperty(std::string_view name, TReaderProc read, TWriterProc write = nullptr,
                              bool has_data = false) = 0;

  /// A property of free-form bytes. The stream holds exactly these bytes; the filer keeps their count.
  virtual void DefineBinaryProperty(std::string_view name, TStreamProc read, TStreamProc write = nullptr,
                                    bool has_data = false) = 0;

  /// The component that the stream is about, usually a form. References and handlers are named relative to it.
  TComponent* Root() const { return root_; }

  /// While only the differences from an inherited form are written: the current object's counterpart there.
  const TPersistent* Ancestor() const { return ancestor_; }

 protected:
  TFiler() = default;
  ~TFiler() = default;

  TComponent* root_ = nullptr;
  TPersistent* ancestor_ = nullptr;
};

}  // namespace vux
