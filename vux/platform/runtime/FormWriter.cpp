#include <vux/platform/runtime/FormWriter.h>

#include <vux/platform/runtime/Collection.h>
#include <vux/platform/runtime/FormReferences.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/MemoryStream.h>

#include <algorithm>

namespace vux {

using enum TComponentStateFlag;
using enum TTypeKind;

namespace {

/// Whether the property's object is stored with `holder`, as against being referred to.
bool IsPartOf(const TPersistent& holder, const TPropInfo& property, const TObject* value) {
  if (value == nullptr) return false;
  const auto* component = dynamic_cast<const TComponent*>(value);
  return property.is_sub_object || component == nullptr ||
         (component->IsSubComponent() && component->Owner() == &holder);
}

std::string NameIn(const TComponent* root, const TObject* value) {
  const auto* component = dynamic_cast<const TComponent*>(value);
  return component != nullptr && root != nullptr ? ReferenceName(*component, *root) : std::string();
}

/// A form can name only its own root's handlers.
std::string_view NameIn(const TComponent* root, const TMethod& handler) {
  return handler.Receiver() == nullptr || handler.Receiver() == root ? handler.Name() : std::string_view();
}

}  // namespace

void TFormWriter::WriteRootComponent(TComponent& root, TComponent* ancestor) {
  root_ = &root;
  root_ancestor_ = ancestor;
  WriteSignature();
  WriteComponent(root, ancestor, std::nullopt);
}

// Components

void TFormWriter::WriteComponent(TComponent& component, TComponent* ancestor, std::optional<int> position) {
  const bool is_inline = &component != root_ && component.ComponentState().Contains(csInline);
  const bool inherited = ancestor != nullptr || (inline_form_ != nullptr && component.Owner() == inline_form_);
  WriteComponentHeader(
      {std::string(component.ClassName()), component.Name(), inherited, is_inline && !inherited, position});

  component.SetStateFlag(csWriting, true);
  const TScopeExit end_writing([&component] { component.SetStateFlag(csWriting, false); });
  WriteProperties(component, ancestor);
  WriteListEnd();
  const TScopedValue inline_form(inline_form_, is_inline ? &component : inline_form_);
  WriteChildren(component, ancestor);
  WriteListEnd();
}

void TFormWriter::WriteChildren(TComponent& parent, TComponent* ancestor) {
  const std::vector<TComponent*> children = ChildrenOf(parent);

  // Reading leaves the ancestor's children in their order and appends the new ones; any other order is spelled out.
  std::size_t index = 0;
  bool in_order = true;
  const auto compare = [&](TComponent& inherited) {
    in_order = in_order && index < children.size() && AncestorOf(*children[index++]) == &inherited;
  };
  if (ancestor != nullptr) ancestor->GetChildren(compare, root_ancestor_);

  for (int position = 0; TComponent * child : children) {
    WriteComponent(*child, AncestorOf(*child), in_order ? std::nullopt : std::optional(position++));
  }
}

std::vector<TComponent*> TFormWriter::ChildrenOf(TComponent& parent) const {
  std::vector<TComponent*> children;
  if (inline_form_ != nullptr) parent.GetChildren([&](TComponent& child) { children.push_back(&child); }, inline_form_);
  const std::vector<TComponent*> of_inline_form = children;
  const auto add = [&](TComponent& child) {
    if (std::ranges::find(of_inline_form, &child) == of_inline_form.end()) children.push_back(&child);
  };
  parent.GetChildren(add, root_);
  std::erase_if(children, [](const TComponent* child) { return child->IsSubComponent(); });
  return children;
}

TComponent* TFormWriter::AncestorOf(const TComponent& child) const {
  const std::string name = root_ancestor_ != nullptr ? ReferenceName(child, *root_) : std::string();
  return name.empty() ? nullptr : FindLocalComponent(*root_ancestor_, name);
}

// Properties

void TFormWriter::WriteProperties(TPersistent& object, TPersistent* ancestor) {
  const TScopedValue current_ancestor(ancestor_, ancestor);
  for (const TPropInfo& property : object.ClassType().Properties()) {
    if (property.IsStored(object)) WriteProperty(object, property);
  }
  object.DefineProperties(*this);
}

void TFormWriter::WriteProperty(TPersistent& object, const TPropInfo& property) {
  const TTypeKind kind = property.type->kind;
  if (property.IsReadOnly() && kind != tkClass) return;

  const TPropInfo* counterpart = ancestor_ != nullptr ? ancestor_->ClassType().FindProperty(property.name) : nullptr;
  const bool is_inherited = counterpart != nullptr && counterpart->type == property.type;
  const std::optional<TValue> unstored = is_inherited ? counterpart->Get(*ancestor_) : property.default_value;
  const TValue value = property.Get(object);
  if (kind == tkClass) {
    WriteObjectProperty(object, property, std::get<TObject*>(value),
                        is_inherited ? std::get<TObject*>(*unstored) : nullptr);
  } else if (kind == tkMethod) {
    WriteLink(property, NameIn(root_, std::get<TMethod>(value)),
              is_inherited ? NameIn(root_ancestor_, std::get<TMethod>(*unstored)) : "");
  } else if (value != unstored) {
    WritePropertyName(property.name);
    WritePlainValue(*property.type, value);
  }
}

void TFormWriter::WriteObjectProperty(TPersistent& object, const TPropInfo& property, TObject* value,
                                      TObject* inherited) {
  if (!IsPartOf(object, property, value)) {
    if (!property.IsReadOnly()) WriteLink(property, NameIn(root_, value), NameIn(root_ancestor_, inherited));
    return;
  }
  if (auto* part = dynamic_cast<TPersistent*>(value)) {
    const TScopedValue prefix(prefix_, prefix_ + std::string(property.name) + '.');
    WriteProperties(*part, dynamic_cast<TPersistent*>(inherited));
  }
  if (auto* collection = dynamic_cast<TCollection*>(value)) {
    WritePropertyName(property.name);
    WriteCollection(*collection);
  }
}

void TFormWriter::WriteLink(const TPropInfo& property, std::string_view name, std::string_view inherited_name) {
  if (name == inherited_name) return;
  WritePropertyName(property.name);
  WriteIdent(name.empty() ? "nil" : name);
}

void TFormWriter::WriteCollection(TCollection& collection) {
  const TScopedValue prefix(prefix_, std::string());
  WriteValue(TValueType::vaCollection);
  for (int index = 0; index < collection.Count(); ++index) {
    WriteListBegin();
    WriteProperties(collection.Items(index), nullptr);
    WriteListEnd();
  }
  WriteListEnd();
}

void TFormWriter::WritePlainValue(const TTypeInfo& type, const TValue& value) {
  if (type.kind == tkFloat) return WriteFloat(std::get<double>(value));
  if (type.kind == tkString) return WriteString(std::get<std::string>(value));
  WriteOrdinal(type, std::get<std::int64_t>(value));
}

void TFormWriter::WriteOrdinal(const TTypeInfo& type, std::int64_t value) {
  if (type.kind == tkChar) return WriteChar(static_cast<char>(value));
  if (type.kind == tkSet) {
    std::vector<std::string> members;
    for (int member = 0; member <= type.max; ++member) {
      if ((value >> member & 1) != 0) members.emplace_back(type.NameOf(member));
    }
    return WriteSet(members);
  }
  const std::string_view ident = type.NameOf(value);
  ident.empty() ? WriteInteger(value) : WriteIdent(ident);
}

void TFormWriter::WritePropertyName(std::string_view name) { WriteName(prefix_ + std::string(name)); }

void TFormWriter::DefineProperty(std::string_view name, TReaderProc, TWriterProc write, bool has_data) {
  if (!write || !has_data) return;
  WritePropertyName(name);
  write(*this);
}

void TFormWriter::DefineBinaryProperty(std::string_view name, TStreamProc, TStreamProc write, bool has_data) {
  if (!write || !has_data) return;
  TMemoryStream data;
  write(data);
  WritePropertyName(name);
  WriteBinary(data.Bytes());
}

}  // namespace vux
