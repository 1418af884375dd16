#pragma once

// Events and property tables keep members of any class as members of TObject with their type erased. That is sound
// as long as the pointer is converted back to its own type, and used on an object that really has the member.

namespace vux {

class TObject;

namespace detail {

using TErasedMethod = void (TObject::*)();
using TErasedField = char TObject::*;

template <class To, class From>
To CastMember(From member) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
  return reinterpret_cast<To>(member);
#pragma GCC diagnostic pop
}

// These go by way of `Self`, since the member may belong to a base of it that is no TObject.

template <class Self, class Method, class Class>
TErasedMethod EraseMethod(Method Class::*method) {
  return CastMember<TErasedMethod>(static_cast<Method TObject::*>(static_cast<Method Self::*>(method)));
}

template <class Self, class Field, class Class>
TErasedField EraseField(Field Class::*field) {
  return CastMember<TErasedField>(static_cast<Field TObject::*>(static_cast<Field Self::*>(field)));
}

}  // namespace detail
}  // namespace vux
