#include <vux/platform/runtime/ClassBuilder.h>
#include <vux/platform/runtime/Persistent.h>

namespace vux {

void detail::AssignSubObject(const TAccessor& accessor, TObject& object, const TValue& value) {
  auto& target = dynamic_cast<TPersistent&>(*std::get<TObject*>(accessor.get(accessor, object)));
  target.Assign(dynamic_cast<const TPersistent&>(*std::get<TObject*>(value)));
}

TPropBuilder& TPropBuilder::SetDefault(TValue value) {
  const auto* integer = std::get_if<std::int64_t>(&value);
  if (integer != nullptr && property_.type->kind == TTypeKind::tkFloat) value = static_cast<double>(*integer);
  property_.default_value = std::move(value);
  return *this;
}

TPropBuilder& TPropBuilder::NoDefault() {
  property_.default_value.reset();
  return *this;
}

TPropBuilder& TPropBuilder::Stored(bool stored) {
  property_.stored = stored;
  property_.stored_test = nullptr;
  return *this;
}

TPropBuilder& TPropBuilder::Range(std::int64_t min, std::int64_t max) {
  property_.range = {min, max};
  return *this;
}

TPropBuilder& TPropBuilder::As(const TTypeInfo& type) {
  property_.type = &type;
  return *this;
}

}  // namespace vux
