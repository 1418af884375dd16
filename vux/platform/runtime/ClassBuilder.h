#pragma once

#include <vux/platform/runtime/Accessors.h>
#include <vux/platform/runtime/ClassTable.h>

#include <initializer_list>
#include <span>

/// Opens a class that has class info: names it `Self` and its parent `Base`. A class that publishes properties or
/// handlers of its own declares `static void Describe(TClassBuilder<Self>& type);` and defines it in its source file
/// to fill the property table; a class that adds nothing to its parent's table declares nothing.
#define VUX_CLASS(Class, Parent)                                                                                 \
 public:                                                                                                         \
  using Self = Class;                                                                                            \
  using Base = Parent;                                                                                           \
  static const ::vux::TClassInfo& StaticClass() {                                                                \
    static const ::vux::TClassInfo info(#Class, &Base::StaticClass(), &::vux::detail::TDescription::Fill<Self>); \
    return info;                                                                                                 \
  }                                                                                                              \
  const ::vux::TClassInfo& ClassType() const override { return StaticClass(); }                                  \
                                                                                                                 \
 private:                                                                                                        \
  friend struct ::vux::detail::TDescription

namespace vux {

/// Refines the property that TClassBuilder has just named. Valid until the end of the statement.
class TPropBuilder {
 public:
  explicit TPropBuilder(TPropInfo& property) : property_(property) {}

  /// The value that is left out of a form. It does not initialize anything: the constructor does.
  template <class T>
  TPropBuilder& Default(T value) {
    return SetDefault(ToValue(value));
  }

  /// Always writes the value, whatever default an ancestor declared.
  TPropBuilder& NoDefault();

  TPropBuilder& Stored(bool stored);

  template <class Class>
  TPropBuilder& Stored(bool (Class::*test)() const) {
    property_.stored_test = static_cast<TPropInfo::TStoredTest>(test);
    return *this;
  }

  TPropBuilder& Range(std::int64_t min, std::int64_t max);

  /// Gives the property another identity than that of its C++ type, such as kCaptionType.
  TPropBuilder& As(const TTypeInfo& type);

 private:
  TPropBuilder& SetDefault(TValue value);

  TPropInfo& property_;
};

/// Fills the property table of class `Self`, which starts as a copy of its parent's.
///
///     type.Publish("Depth", &Self::Depth, &Self::SetDepth).Range(0, 40).Default(6);
///     type.Publish("Bevel", &Self::Bevel);                // a sub-object; setting it calls Assign
///     type.Publish("OnChange", &Self::OnChange);          // an event
///     type.Declare("Flat", &Self::Flat, &Self::SetFlat);  // for descendants to publish
///     type.Publish("Color").Default(clWindow);            // declared by an ancestor
///     type.Publish({"Align", "Anchors"});
///
/// Names must outlive the program's use of the table; literals do.
template <class Self>
class TClassBuilder {
 public:
  explicit TClassBuilder(TClassTable& table) : table_(table) {}

  /// A value or a reference to another object. Without a setter it is read-only.
  template <class Result, class Class, class... Setter>
  requires(!detail::SubObjectRef<Result>) TPropBuilder
      Declare(std::string_view name, Result (Class::*getter)() const, Setter... setter) {
    TAccessor accessor{.get = &detail::GetByMethod<Result>, .getter = detail::EraseMethod<Self>(getter)};
    (AddSetter(accessor, setter), ...);
    return TPropBuilder(table_.Declare(name, TypeOf<detail::TPropertyType<Result>>(), accessor, false));
  }

  /// A persistent object that is part of this one. Without a setter it is set by its `Assign`.
  template <std::derived_from<TObject> SubObject, class Class, class... Setter>
  TPropBuilder Declare(std::string_view name, SubObject& (Class::*getter)(), Setter... setter) {
    TAccessor accessor{.get = &detail::GetSubObject<SubObject>,
                       .set = &detail::AssignSubObject,
                       .getter = detail::EraseMethod<Self>(getter)};
    (AddSetter(accessor, setter), ...);
    return TPropBuilder(table_.Declare(name, TypeOf<SubObject>(), accessor, true));
  }

  template <class Signature, class Class>
  TPropBuilder Declare(std::string_view name, TEvent<Signature> Class::*event) {
    using Event = TEvent<Signature>;
    const TAccessor accessor{
        .get = &detail::GetEvent<Event>, .set = &detail::SetEvent<Event>, .field = detail::EraseField<Self>(event)};
    return TPropBuilder(table_.Declare(name, TypeOf<Event>(), accessor, false));
  }

  /// The same three forms, declared and published in one step.
  template <class Result, class Class, class... Setter>
  requires(!detail::SubObjectRef<Result>) TPropBuilder
      Publish(std::string_view name, Result (Class::*getter)() const, Setter... setter) {
    Declare(name, getter, setter...);
    return Publish(name);
  }

  template <std::derived_from<TObject> SubObject, class Class, class... Setter>
  TPropBuilder Publish(std::string_view name, SubObject& (Class::*getter)(), Setter... setter) {
    Declare(name, getter, setter...);
    return Publish(name);
  }

  template <class Signature, class Class>
  TPropBuilder Publish(std::string_view name, TEvent<Signature> Class::*event) {
    Declare(name, event);
    return Publish(name);
  }

  /// Publishes what an ancestor declared. A property that is published already keeps its place.
  TPropBuilder Publish(std::string_view name) { return TPropBuilder(table_.Publish(name)); }

  void Publish(std::span<const std::string_view> names) {
    for (const std::string_view name : names) table_.Publish(name);
  }

  void Publish(std::initializer_list<std::string_view> names) { Publish(std::span(names.begin(), names.size())); }

  /// Refines an inherited property without publishing it.
  TPropBuilder Declare(std::string_view name) { return TPropBuilder(table_.Property(name)); }

  /// Offers a method to the form reader, for events of exactly its signature.
  template <class Signature, class Class>
  void Handler(std::string_view name, Signature Class::*method) {
    table_.AddHandler({name, &TypeOf<TEvent<Signature>>(), detail::EraseMethod<Self>(method)});
  }

 private:
  template <class Param, class Class>
  static void AddSetter(TAccessor& accessor, void (Class::*setter)(Param)) {
    accessor.set = &detail::SetByMethod<Param>;
    accessor.setter = detail::EraseMethod<Self>(setter);
  }

  TClassTable& table_;
};

namespace detail {

/// Fills the property table of a class from its own `Describe`, which may be private. A class that declares none
/// adds nothing to its parent's table: the `Describe` that lookup finds then belongs to an ancestor and takes the
/// ancestor's builder.
struct TDescription {
  template <class Class>
  static void Fill(TClassTable& table) {
    if constexpr (requires { static_cast<void (*)(TClassBuilder<Class>&)>(&Class::Describe); }) {
      TClassBuilder<Class> type(table);
      Class::Describe(type);
    }
  }
};

}  // namespace detail

}  // namespace vux
