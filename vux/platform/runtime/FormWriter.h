#pragma once

#include <vux/platform/runtime/Component.h>
#include <vux/platform/runtime/Writer.h>

#include <optional>
#include <string>
#include <vector>

namespace vux {

class TCollection;

/// Writes components as a binary form. FormStreams.h has the everyday ways to use it.
///
/// A published property is left out if it is read-only or not stored, has its declared default, or is a reference or
/// handler without a name. Where no default is declared even 0 and the empty string are written: the constructor may
/// have set something else.
class TFormWriter final : public TWriter {
 public:
  explicit TFormWriter(TStream& stream) : TWriter(stream) {}

  /// With `ancestor`, a root as it is before this form is read into it, writes only the differences from that.
  void WriteRootComponent(TComponent& root, TComponent* ancestor = nullptr);

  void DefineProperty(std::string_view name, TReaderProc read, TWriterProc write, bool has_data) override;
  void DefineBinaryProperty(std::string_view name, TStreamProc read, TStreamProc write, bool has_data) override;

 private:
  void WriteComponent(TComponent& component, TComponent* ancestor, std::optional<int> position);
  void WriteChildren(TComponent& parent, TComponent* ancestor);
  std::vector<TComponent*> ChildrenOf(TComponent& parent) const;
  TComponent* AncestorOf(const TComponent& child) const;

  void WriteProperties(TPersistent& object, TPersistent* ancestor);
  void WriteProperty(TPersistent& object, const TPropInfo& property);
  void WriteObjectProperty(TPersistent& object, const TPropInfo& property, TObject* value, TObject* inherited);
  void WriteLink(const TPropInfo& property, std::string_view name, std::string_view inherited_name);
  void WriteCollection(TCollection& collection);
  void WritePlainValue(const TTypeInfo& type, const TValue& value);
  void WriteOrdinal(const TTypeInfo& type, std::int64_t value);
  void WritePropertyName(std::string_view name);

  TComponent* root_ancestor_ = nullptr;
  TComponent* inline_form_ = nullptr;  // while its children are written
  std::string prefix_;                 // "Font." while a sub-object is written
};

}  // namespace vux
