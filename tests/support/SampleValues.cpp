/*
 * Picks values to try on a property by the kind of its type, fills objects that have content of
 * their own, and turns values into text for failure messages. Integers, enumerations and sets all
 * travel as 64-bit numbers inside a TValue, so the type information is needed to choose them and
 * to name them again.
 */
#include <tests/support/SampleValues.h>

#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/Picture.h>
#include <vux/platform/runtime/Collection.h>
#include <vux/platform/runtime/Component.h>
#include <vux/platform/runtime/Strings.h>

#include <algorithm>
#include <set>

namespace vux::test {
namespace {

std::set<std::int64_t> SampleIntegers(const TPropInfo& property, std::int64_t current) {
  const TTypeInfo& type = *property.type;
  // A std::set drops duplicates, for instance when the range starts at 0.
  std::set<std::int64_t> values{-1, 0, 1};
  // Compared this way round so that the sum cannot overflow: with a maximum of 255, 247 gives 254,
  // and 248 adds nothing.
  if (current < type.max - 7) values.insert(current + 7);
  if (property.range) values.insert({property.range->min, property.range->max});
  if (type.max <= UINT8_MAX) values.insert(type.max);
  // With three named values, these are the second and the third.
  if (!type.idents.empty()) values.insert({type.idents[type.idents.size() / 2].value, type.idents.back().value});
  // Values that the type cannot hold go last, such as -1 for an unsigned type.
  std::erase_if(values, [&](std::int64_t value) { return value < type.min || value > type.max; });
  return values;
}

/// None, each member alone, and all.
std::set<std::int64_t> SampleSets(const TTypeInfo& type) {
  std::set<std::int64_t> values{0};
  std::int64_t all = 0;
  for (std::int64_t member = type.min; member <= type.max; ++member) {
    // Members are bit positions: a type from 0 to 2 gives 0, 1, 2, 4 and 7. The one must be 64
    // bits wide, or high members would shift out of an int.
    values.insert(std::int64_t{1} << member);
    all |= std::int64_t{1} << member;
  }
  values.insert(all);
  return values;
}

template <class Values>
std::vector<TValue> AsValues(const Values& values) {
  return {values.begin(), values.end()};
}

TBitmap SampleBitmap() {
  TBitmap bitmap(32, 16, TPixelFormat::pf24bit);
  bitmap.Canvas().FillRect({4, 4, 28, 12}, clTeal);
  return bitmap;
}

std::vector<TValue> ValuesOfItsKind(const TPropInfo& property, const TValue& current) {
  using enum TTypeKind;
  switch (property.type->kind) {
    case tkInteger:
    case tkInt64:
      // std::get throws if the current value is not held as an integer.
      return AsValues(SampleIntegers(property, std::get<std::int64_t>(current)));
    case tkChar:
      return {ToValue('\0'), ToValue('x'), ToValue('\xE9')};
    case tkEnumeration:
      // The end of iota is exclusive, hence the + 1; every number from the minimum to the maximum
      // is tried.
      return AsValues(std::views::iota(static_cast<int>(property.type->min), static_cast<int>(property.type->max) + 1));
    case tkSet:
      return AsValues(SampleSets(*property.type));
    case tkFloat:
      return {0.0, -1.0, 2.5};
    case tkString:
      // Empty, numeric, and one with a quote, an ampersand, a percent sign, a byte beyond ASCII
      // and a line break.
      return {std::string(), std::string("12"), std::string("It's a &text, 100% \xE9\r\nof two lines")};
    case tkClass:
    case tkMethod:
      break;
  }
  // Objects and events end up here, with nothing to try.
  return {};
}

}  // namespace

std::vector<TValue> SampleValues(const TPropInfo& property, const TValue& current) {
  std::vector<TValue> values = ValuesOfItsKind(property, current);
  // A form leaves the declared default out, so a class that starts with another value would lose it.
  if (property.default_value && std::ranges::find(values, *property.default_value) == values.end())
    values.push_back(*property.default_value);
  return values;
}

bool AddSampleContent(TObject& object) {
  // The first type that matches decides what is added.
  if (auto* strings = dynamic_cast<TStrings*>(&object)) {
    for (const char* line : {"One", "Two=2", "Three"}) strings->Add(line);
  } else if (auto* collection = dynamic_cast<TCollection*>(&object)) {
    collection->Add();
  } else if (auto* picture = dynamic_cast<TPicture*>(&object)) {
    picture->Assign(SampleBitmap());
  } else if (auto* bitmap = dynamic_cast<TBitmap*>(&object)) {
    bitmap->Assign(SampleBitmap());
  } else {
    return false;
  }
  return true;
}

std::string ValueText(const TTypeInfo& type, const TValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) {
    // A set's number is a mask of bits, so looking it up as a single member could give a wrong
    // name; it is shown as a number.
    const std::string_view name = type.kind == TTypeKind::tkSet ? "" : type.NameOf(*number);
    // A number without a name is shown in digits.
    return name.empty() ? std::to_string(*number) : std::string(name);
  }
  if (const auto* number = std::get_if<double>(&value)) return std::to_string(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return '"' + *text + '"';
  if (const auto* method = std::get_if<TMethod>(&value)) return std::string(method->Name());
  // A null pointer passes through the cast as null, so both no object and an object that is no
  // component give an empty text.
  const auto* component = dynamic_cast<const TComponent*>(std::get<TObject*>(value));
  return component != nullptr ? component->Name() : "";
}

}  // namespace vux::test
