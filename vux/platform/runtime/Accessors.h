#pragma once

#include <vux/platform/runtime/PropInfo.h>

// The functions behind a TAccessor. They are instantiated per value type, not per class or property.

namespace vux::detail {

/// The type that stands in the table for what a getter returns.
template <class Result, class Plain = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<Result>>>>
using TPropertyType = std::conditional_t<std::same_as<Plain, std::string_view>, std::string, Plain>;

template <class Result>
concept SubObjectRef = std::is_reference_v<Result> && std::derived_from<std::remove_cvref_t<Result>, TObject>;

template <class Result>
TValue GetByMethod(const TAccessor& accessor, const TObject& object) {
  return ToValue((object.*CastMember<Result (TObject::*)() const>(accessor.getter))());
}

template <class Param>
void SetByMethod(const TAccessor& accessor, TObject& object, const TValue& value) {
  const auto setter = CastMember<void (TObject::*)(Param)>(accessor.setter);
  if constexpr (SubObjectRef<Param>) {
    (object.*setter)(*FromValue<std::remove_reference_t<Param>*>(value));
  } else {
    (object.*setter)(FromValue<std::remove_cvref_t<Param>>(value));
  }
}

// The table has one notion of access for readers and writers alike, so it hands sub-objects out without const.
template <class SubObject>
TValue GetSubObject(const TAccessor& accessor, const TObject& object) {
  return &(const_cast<TObject&>(object).*CastMember<SubObject& (TObject::*)()>(accessor.getter))();
}

void AssignSubObject(const TAccessor& accessor, TObject& object, const TValue& value);

template <class Event>
TValue GetEvent(const TAccessor& accessor, const TObject& object) {
  return TMethod(object.*CastMember<Event TObject::*>(accessor.field));
}

template <class Event>
void SetEvent(const TAccessor& accessor, TObject& object, const TValue& value) {
  static_cast<TMethod&>(object.*CastMember<Event TObject::*>(accessor.field)) = std::get<TMethod>(value);
}

}  // namespace vux::detail
