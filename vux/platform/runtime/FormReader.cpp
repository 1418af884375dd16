/*
 * Builds a component tree from a binary form in three stages. ReadTree reads the components
 * recursively: ReadStateOf calls the component's ReadState, and ReadData reads its properties and
 * then its children. References to other components are collected on the way and set once the tree
 * is complete. Last, ReadForm calls Loaded in the order of read_. The members owner_, parent_,
 * scope_ and depth_ describe the current level and are restored on leaving it, while place_
 * follows the reading for error messages. On failure, Abandon undoes what it can.
 */
#include <vux/platform/runtime/FormReader.h>

#include <vux/platform/runtime/Collection.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/LoadingScope.h>
#include <vux/platform/runtime/MemoryStream.h>
#include <vux/platform/runtime/Text.h>

#include <algorithm>
#include <ranges>
#include <utility>

namespace vux {

using enum TComponentStateFlag;
using enum TTypeKind;
using enum TValueType;

namespace {

[[noreturn]] void RaiseUnknownProperty() { throw EReadError("Property does not exist"); }

[[noreturn]] void RaiseUnknownName(std::string_view what, std::string_view name) {
  throw EReadError(std::string(what).append(" '").append(PrintableText(name)).append("' not found"));
}

std::int64_t ValueOfIdent(const TTypeInfo& type, std::string_view ident) {
  const std::optional<std::int64_t> value = type.ValueOf(ident);
  if (!value) throw EReadError("Invalid property value '" + PrintableText(ident) + "'");
  return *value;
}

/// Other tools store a 32-bit pattern with or without its sign, whichever the property's type has.
std::int64_t WithSignOf(const TTypeInfo& type, std::int64_t value) {
  if (type.kind != tkInteger) return value;
  // For a signed type 4278190080 (hex FF000000) becomes -16777216; for an unsigned one, on the
  // next line, -1 becomes 4294967295. Values that fit both ways, such as 5, do not change, and
  // those beyond 32 bits are returned as they are.
  if (type.min == INT32_MIN && std::in_range<std::uint32_t>(value)) return static_cast<std::int32_t>(value);
  if (type.max == UINT32_MAX && std::in_range<std::int32_t>(value)) return static_cast<std::uint32_t>(value);
  return value;
}

/// Null unless the property holds an object that has stored properties.
TPersistent* ObjectIn(const TPersistent& object, const TPropInfo* property) {
  if (property == nullptr || property->type->kind != tkClass) return nullptr;
  return dynamic_cast<TPersistent*>(std::get<TObject*>(property->Get(object)));
}

/// A second instance of a form gets "_1" added to its name, and so on.
std::string UnusedName(const TComponent& root, const std::string& wanted) {
  const auto is_taken = [&root](std::string_view name) {
    const TComponent* namesake = root.Owner() != nullptr ? root.Owner()->FindComponent(name) : nullptr;
    // The root may already be among its owner's components, and its own name must not count as
    // taken.
    return namesake != nullptr && namesake != &root;
  };
  std::string name = wanted;
  for (int number = 1; is_taken(name); ++number) name = wanted + '_' + std::to_string(number);
  return name;
}

}  // namespace

TFormReader::TFormReader(TStream& stream, std::span<const TLineMark> lines) : TReader(stream), lines_(lines) {}

void TFormReader::ReadRootComponent(TComponent& root) {
  ReadForm([&root](const TComponentHeader&) -> TComponent& { return root; });
}

TOwned<TComponent> TFormReader::CreateRootComponent(TComponent* owner) {
  TOwned<TComponent> root;
  ReadForm([&](const TComponentHeader& header) -> TComponent& {
    // The root is held by this TOwned and not listed in created_, so on failure it is freed by
    // unwinding, after Abandon has freed the children.
    root.Reset(Create(FindClass(header.class_name), owner));
    return *root;
  });
  return root;
}

void TFormReader::ReadForm(TFunctionRef<TComponent&(const TComponentHeader&)> provide_root) {
  try {
    ReadTree(provide_root);
    for (const TWeakRef<TComponent>& component : read_) {
      // A Loaded may free other components, hence the weak references. A component can also be
      // queued twice, as a subcomponent and as an inherited child; the second turn is skipped if
      // it is no longer loading.
      if (component && component->IsLoading()) component->Loaded();
    }
  } catch (...) {
    Abandon();
    throw;
  }
}

void TFormReader::ReadTree(TFunctionRef<TComponent&(const TComponentHeader&)> provide_root) {
  try {
    ReadSignature();
    const TComponentHeader header = EnterComponent();
    root_ = scope_ = &provide_root(header);
    BeginLoading(*root_);
    // Kept because the root may end up as Main_1 while references in the form still say Main.
    stored_root_name_ = header.name;
    if (!header.name.empty()) root_->SetName(UnusedName(*root_, header.name));
    ReadStateOf(*root_);
    // Waits for the whole tree, since a reference may name a component that is stored further
    // down.
    for (const TLocalReference& reference : references_) ResolveReference(reference);
    // Setters of other forms may run in AnnounceRoot; without this an error there would be blamed
    // on the last reference.
    place_ = {.component = root_->Name(), .property = {}};
    AnnounceRoot(*root_);
  } catch (const EAbort&) {
    // Passed on unchanged, so that callers can still recognise a silent abort. EClassNotFound
    // likewise keeps its type and must be caught before the general case.
    throw;
  } catch (const EClassNotFound& error) {
    throw EClassNotFound(place_.Describe(error.what()));
  } catch (const Exception& error) {
    throw EReadError(place_.Describe(error.what()));
  }
}

void TFormReader::Abandon() {
  // Newest first, so children usually go before the components that hold them. Entries already
  // freed along with an owner have become null.
  for (const TWeakRef<TComponent>& component : created_ | std::views::reverse) {
    if (component) component->Free();
  }
  // What survives are components that existed before, such as a given root or inherited children.
  // They must not stay marked as loading.
  for (const TWeakRef<TComponent>& component : loading_) {
    if (!component) continue;
    component->SetStateFlag(csReading, false);
    component->SetStateFlag(csLoading, false);
  }
}

int TFormReader::LineHere() const {
  if (lines_.empty()) return 0;
  // Finds the last mark at or before the position. With marks at 4, 20 and 35, position 20 or 30
  // gives the line of the second, and position 3 gives 0.
  const auto next = std::ranges::upper_bound(lines_, Position(), {}, &TLineMark::offset);
  return next != lines_.begin() ? std::prev(next)->line : 0;
}

// Components

TComponentHeader TFormReader::EnterComponent() {
  // Taken before the header is read, while the position is still at the component's start.
  place_.line = LineHere();
  TComponentHeader header = ReadComponentHeader();
  place_.component = header.name.empty() ? header.class_name : header.name;
  return header;
}

void TFormReader::ReadData(TComponent& component) {
  ReadProperties(component);
  TComponent* child_owner = component.GetChildOwner();
  // Without a child owner of its own, the component leaves owner_ as ReadStateOf set it, which is
  // the root.
  const TScopedValue owner(owner_, child_owner != nullptr ? child_owner : owner_);
  const TScopedValue parent(parent_, component.GetChildParent());
  const TScopedValue depth(depth_, depth_ + 1);
  const std::string name = place_.component;
  while (!EndOfList()) {
    ReadChild();
    // ReadChild leaves the child's name in place_, so the name is put back before the next entry
    // or the end of the list is read.
    place_.component = name;
  }
  ReadListEnd();
}

void TFormReader::ReadChild() {
  const TComponentHeader header = EnterComponent();
  CheckFormNesting(depth_);
  TComponent& child = ProvideChild(header);
  // Marked before parent and name are set, so that the component already counts as loading when
  // those setters run.
  BeginLoading(child);
  if (header.is_inline) child.SetStateFlag(csInline, true);
  child.SetParentComponent(parent_);
  child.SetName(header.name);

  // Asks the component and not the header, because an inline form stored as inherited has the flag
  // only from before. Names inside it are looked up in it first.
  const TScopedValue scope(scope_, child.ComponentState().Contains(csInline) ? &child : scope_);
  ReadStateOf(child);
  // Comes after the child's own state has been read, with parent_ again the parent at this level.
  if (header.child_position && parent_ != nullptr) parent_->SetChildOrder(child, *header.child_position);
}

TComponent& TFormReader::ProvideChild(const TComponentHeader& header) {
  if (!header.inherited) return *created_.emplace_back(Create(FindClass(header.class_name), owner_));
  // An owner other than the root is searched first, then the current scope, so that equal names in
  // different inline forms stay apart.
  TComponent* existing = owner_ != nullptr && owner_ != root_ ? owner_->FindComponent(header.name) : nullptr;
  if (existing == nullptr) existing = scope_->FindComponent(header.name);
  if (existing == nullptr) RaiseUnknownName("Inherited component", header.name);
  // A component still being read encloses this one; going on would make it its own parent.
  if (existing->IsReading()) throw EReadError("A component cannot be stored inside itself");
  return *existing;
}

void TFormReader::BeginLoading(TComponent& component) {
  loading_.emplace_back(&component);
  component.SetStateFlag(csLoading, true);
  // Subcomponents come into being with their owner and need no entry in the form, so they are
  // marked here, recursively.
  for (TComponent* owned : component.Components()) {
    if (owned->IsSubComponent()) BeginLoading(*owned);
  }
}

void TFormReader::ReadStateOf(TComponent& component) {
  const TScopedValue owner(owner_, root_);
  component.SetStateFlag(csReading, true);
  component.ReadState(*this);
  component.SetStateFlag(csReading, false);
  // Queued after ReadState has read the children: a form with a panel that holds a button gives
  // button, panel, form. QueueLoaded puts subcomponents before their owner in the same way.
  QueueLoaded(component);
}

void TFormReader::QueueLoaded(TComponent& component) {
  for (TComponent* owned : component.Components()) {
    if (owned->IsSubComponent()) QueueLoaded(*owned);
  }
  read_.emplace_back(&component);
}

// Properties

void TFormReader::ReadProperties(TPersistent& object) {
  const std::size_t outer_length = place_.property.size();
  while (!EndOfList()) {
    place_.line = LineHere();
    const std::string path = ReadName();
    place_.property.append(outer_length > 0 ? "." : "").append(path);
    ReadProperty(object, path);
    place_.property.resize(outer_length);
  }
  ReadListEnd();
}

void TFormReader::ReadProperty(TPersistent& object, std::string_view path) {
  const std::size_t dot = path.find('.');
  const TPropInfo* property = object.ClassType().FindProperty(path.substr(0, dot));
  // "Font.Size" looks up Font, then goes on with "Size" in the object found there. If Font holds
  // no such object, the whole dotted name is offered to DefineProperties.
  if (dot != std::string_view::npos) {
    TPersistent* inner = ObjectIn(object, property);
    return inner != nullptr ? ReadProperty(*inner, path.substr(dot + 1)) : ReadDefinedProperty(object, path);
  }
  if (property == nullptr) return ReadDefinedProperty(object, path);
  if (property->type->kind == tkClass) return ReadObjectProperty(object, *property);
  const TLoadingScope loading;
  property->Set(object, ReadPlainValue(*property->type));
}

void TFormReader::ReadDefinedProperty(TPersistent& object, std::string_view name) {
  // DefineProperties calls back into DefineProperty or DefineBinaryProperty with the names it
  // knows. The one that matches clears wanted_, so a value still there afterwards means that
  // nobody knew the name.
  const TScopedValue<std::optional<std::string_view>> wanted(wanted_, name);
  object.DefineProperties(*this);
  if (wanted_) RaiseUnknownProperty();
}

bool TFormReader::Claims(std::string_view name) {
  if (!wanted_ || !SameText(*wanted_, name)) return false;
  // Cleared before the value is read, so a second definition of the same name cannot read again.
  wanted_.reset();
  return true;
}

void TFormReader::DefineProperty(std::string_view name, TReaderProc read, TWriterProc, bool) {
  if (read && Claims(name)) read(*this);
}

void TFormReader::DefineBinaryProperty(std::string_view name, TStreamProc read, TStreamProc, bool) {
  if (!read || !Claims(name)) return;
  // The whole block is taken from the form first. A callback that reads only part of it leaves the
  // reader at the next value all the same.
  TMemoryStream data(ReadBinary());
  read(data);
}

void TFormReader::ReadObjectProperty(TPersistent& object, const TPropInfo& property) {
  if (NextValue() == vaCollection) {
    auto* collection = dynamic_cast<TCollection*>(ObjectIn(object, &property));
    if (collection == nullptr) throw EReadError("Property is not a collection");
    return ReadCollection(*collection);
  }
  if (NextValue() == vaNil) {
    ReadValue();
    return property.Set(object, static_cast<TObject*>(nullptr));
  }
  // Keeps scope and place as they are now, because by the time the reference is resolved the
  // reader has moved on.
  references_.push_back({{&object, &property, ReadIdent()}, scope_, place_});
}

void TFormReader::ReadCollection(TCollection& collection) {
  const TScopedValue depth(depth_, depth_ + 1);
  CheckFormNesting(depth_);
  CheckValue(vaCollection);
  const TUpdateScope update(collection);
  // The stored items replace those that the collection already has; they are not added to them.
  collection.Clear();
  while (!EndOfList()) {
    if (IsInteger(NextValue())) ReadInteger();  // items are stored whole and in order, so their number says nothing
    ReadListBegin();
    ReadProperties(collection.Add());
  }
  ReadListEnd();
}

TValue TFormReader::ReadPlainValue(const TTypeInfo& type) {
  switch (type.kind) {
    case tkFloat:
      return ReadFloat();
    case tkString:
      return ReadString();
    case tkMethod:
      return ReadHandler(type);
    default:
      return ReadOrdinal(type);
  }
}

std::int64_t TFormReader::ReadOrdinal(const TTypeInfo& type) {
  // Through unsigned char, so that 0xE9 gives 233 and not -23.
  if (type.kind == tkChar) return static_cast<unsigned char>(ReadChar());
  if (type.kind == tkSet) {
    std::uint64_t bits = 0;
    // One bit for each member's value: members with the values 0 and 2 give 1 | 4 = 5.
    for (const std::string& member : ReadSet()) bits |= std::uint64_t{1} << ValueOfIdent(type, member);
    return static_cast<std::int64_t>(bits);
  }
  return IsInteger(NextValue()) ? WithSignOf(type, ReadInt64()) : ValueOfIdent(type, ReadIdent());
}

TMethod TFormReader::ReadHandler(const TTypeInfo& type) {
  const bool is_nil = NextValue() == vaNil;
  // Read for nil too, since the value has to be consumed.
  const std::string name = ReadIdent();
  if (is_nil) return {};
  if (root_->IsDesigning()) return TMethod::Named(name);
  const THandlerInfo* handler = root_->ClassType().FindHandler(name);
  if (handler == nullptr) RaiseUnknownName("Handler", name);
  // Compares the addresses of the type descriptions, so the handler must be declared for this very
  // event type.
  if (handler->type != &type) throw EReadError("Handler '" + PrintableText(name) + "' does not fit the event");
  return handler->Bind(*root_);
}

void TFormReader::ResolveReference(const TLocalReference& reference) {
  if (!reference.object) return;
  place_ = reference.place;
  TComponent* target = reference.scope ? FindLocalComponent(*reference.scope, reference.name) : nullptr;
  if (target == nullptr) target = FindLocalComponent(*root_, reference.name);
  // Tried before other forms: a second instance, renamed Main_1, must take Main to mean itself and
  // not the first instance.
  if (target == nullptr && SameText(reference.name, stored_root_name_)) target = root_;
  if (target == nullptr) target = FindForeignComponent(*root_, reference.name);
  if (target != nullptr) return reference.property->Set(*reference.object, target);
  // Only a dotted name can mean a form that is yet to be read.
  if (reference.name.find('.') == std::string::npos) RaiseUnknownName("Component", reference.name);
  // Only the TFormReference part is kept; scope and place are dropped, as they concern this
  // reading alone.
  DeferReference(reference);
}

}  // namespace vux
