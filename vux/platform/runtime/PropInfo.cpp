#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/PropInfo.h>

namespace vux {
namespace {

bool FitsOrdinal(const TTypeInfo& type, std::int64_t value) {
  if (type.kind == TTypeKind::tkSet) return static_cast<std::uint64_t>(value) >> type.max <= 1;
  return value >= type.min && value <= type.max;
}

bool Fits(const TPropInfo& property, const TValue& value) {
  const TTypeInfo& type = *property.type;
  if (const auto* ordinal = std::get_if<std::int64_t>(&value)) {
    return type.IsOrdinal() && FitsOrdinal(type.kind == TTypeKind::tkInteger ? *property.native_type : type, *ordinal);
  }
  if (const auto* object = std::get_if<TObject*>(&value)) {
    if (type.kind != TTypeKind::tkClass) return false;
    return *object != nullptr ? (*object)->InheritsFrom(type.class_info()) : !property.is_sub_object;
  }
  if (std::holds_alternative<double>(value)) return type.kind == TTypeKind::tkFloat;
  return type.kind == (std::holds_alternative<std::string>(value) ? TTypeKind::tkString : TTypeKind::tkMethod);
}

}  // namespace

void TPropInfo::Set(TObject& object, const TValue& value) const {
  if (IsReadOnly()) throw EPropertyError("Property is read-only");
  if (!Fits(*this, value)) throw EPropertyError("Invalid property value");
  accessor.set(accessor, object, value);
}

}  // namespace vux
