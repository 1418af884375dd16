#pragma once

#include <vux/platform/runtime/TypeInfo.h>

#include <optional>
#include <string_view>

namespace vux {

/// How a property is reached on an object: member pointers with their class and type erased, and the two functions
/// that know the type again. Those exist once for each value type, however many properties have it.
struct TAccessor {
  TValue (*get)(const TAccessor& self, const TObject& object) = nullptr;
  void (*set)(const TAccessor& self, TObject& object, const TValue& value) = nullptr;
  detail::TErasedMethod getter = nullptr;
  detail::TErasedMethod setter = nullptr;
  detail::TErasedField field = nullptr;
};

/// One row of a class's property table. The object given to its functions must be of that class.
struct TPropInfo {
  using TStoredTest = bool (TObject::*)() const;

  struct TRange {
    std::int64_t min;
    std::int64_t max;
  };

  std::string_view name;
  const TTypeInfo* type = nullptr;
  const TTypeInfo* native_type = nullptr;  ///< that of the C++ type, whatever identity `type` has been given
  TAccessor accessor;
  bool is_sub_object = false;             ///< an object that is part of its owner, as against a reference to one
  std::optional<TValue> default_value{};  ///< the value that a form need not store
  std::optional<TRange> range{};          ///< the values offered to the user, where narrower than the type's
  bool stored = true;
  TStoredTest stored_test = nullptr;

  TValue Get(const TObject& object) const { return accessor.get(accessor, object); }

  /// Calls the setter; a sub-object is assigned from the given object. Raises EPropertyError when the property is
  /// read-only, or the value is of another kind or class or lies outside the C++ type. A narrower range is the
  /// setter's matter: what a program can set, a form must be able to load.
  void Set(TObject& object, const TValue& value) const;

  bool IsReadOnly() const { return accessor.set == nullptr; }
  bool IsStored(const TObject& object) const { return stored_test != nullptr ? (object.*stored_test)() : stored; }
  bool HasDefaultValue(const TObject& object) const { return default_value && Get(object) == *default_value; }

  /// `range`, or else all of the type.
  TRange Limits() const { return range.value_or(TRange{type->min, type->max}); }
};

/// A method that a form offers to the form reader by name.
struct THandlerInfo {
  std::string_view name;
  const TTypeInfo* type = nullptr;  ///< the type of the events that it fits
  detail::TErasedMethod method = nullptr;

  /// The value for an event property of that type.
  TMethod Bind(TObject& receiver) const { return {&receiver, method, name}; }
};

}  // namespace vux
