#pragma once

#include <vux/platform/runtime/Component.h>
#include <vux/platform/runtime/FormPlace.h>
#include <vux/platform/runtime/FormReferences.h>
#include <vux/platform/runtime/Reader.h>

#include <optional>
#include <span>
#include <vector>

namespace vux {

class TCollection;

/// Builds components from one binary form. FormStreams.h has the everyday ways to use it.
///
/// Each component is created, marked as loading, given its parent and name, and asked to `ReadState`. When all are
/// read the references between them are set; then each gets `Loaded`, children before their parent, the root last.
/// Handlers are those that the root's class offers, or mere names if the root is being designed.
///
/// A damaged form, an unknown property or handler and a value that a setter refuses raise EReadError, an unknown
/// class its descendant EClassNotFound. The message says where, and the components made so far are freed. A root
/// that existed before, and the existing components that it names as inherited, keep what was read into them up to
/// the error (the root's name, property values), but get no `Loaded`.
class TFormReader final : public TReader {
 public:
  /// With `lines`, from ObjectTextToBinary, errors also name the line of the text.
  explicit TFormReader(TStream& stream, std::span<const TLineMark> lines = {});

  /// Reads into `root`, whatever class the form names for it.
  void ReadRootComponent(TComponent& root);

  /// Makes the root too, of the registered class that the form names.
  TOwned<TComponent> CreateRootComponent(TComponent* owner);

  void ReadData(TComponent& component) override;
  void DefineProperty(std::string_view name, TReaderProc read, TWriterProc write, bool has_data) override;
  void DefineBinaryProperty(std::string_view name, TStreamProc read, TStreamProc write, bool has_data) override;

 private:
  struct TLocalReference : TFormReference {
    TWeakRef<TComponent> scope;
    TFormPlace place;
  };

  void ReadForm(TFunctionRef<TComponent&(const TComponentHeader&)> provide_root);
  void ReadTree(TFunctionRef<TComponent&(const TComponentHeader&)> provide_root);
  void Abandon();

  TComponentHeader EnterComponent();
  void ReadChild();
  TComponent& ProvideChild(const TComponentHeader& header);
  void BeginLoading(TComponent& component);
  void ReadStateOf(TComponent& component);
  void QueueLoaded(TComponent& component);

  void ReadProperties(TPersistent& object);
  void ReadProperty(TPersistent& object, std::string_view path);
  void ReadDefinedProperty(TPersistent& object, std::string_view name);
  bool Claims(std::string_view name);
  void ReadObjectProperty(TPersistent& object, const TPropInfo& property);
  void ReadCollection(TCollection& collection);
  TValue ReadPlainValue(const TTypeInfo& type);
  std::int64_t ReadOrdinal(const TTypeInfo& type);
  TMethod ReadHandler(const TTypeInfo& type);

  void ResolveReference(const TLocalReference& reference);
  int LineHere() const;

  std::span<const TLineMark> lines_;
  TFormPlace place_;
  int depth_ = 0;
  std::string stored_root_name_;               // the root may have had to take another
  TComponent* scope_ = nullptr;                // the root, or the inline form that is being read
  std::optional<std::string_view> wanted_;     // the property that DefineProperties is being asked for
  std::vector<TWeakRef<TComponent>> created_;  // to be freed on failure
  std::vector<TWeakRef<TComponent>> loading_;  // marked as loading
  std::vector<TWeakRef<TComponent>> read_;     // in the order of their Loaded
  std::vector<TLocalReference> references_;
};

}  // namespace vux
