#include <vux/platform/ide/ValueProperties.h>

#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/DateTime.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/windowing/ShortCut.h>

#include <limits>

namespace vux {
namespace {

[[noreturn]] void RefuseValue(std::string_view text) {
  throw EPropertyError(Format("'%s' is not a valid property value", text));
}

/// One possible member of a set, as a Boolean.
class TSetElementProperty : public TPropertyEditor {
 public:
  explicit TSetElementProperty(int member) : member_(member) {}

  std::string GetName() const override { return std::string(GetPropType().NameOf(member_)); }
  TPropertyAttributes GetAttributes() const override { return {paValueList, paMultiSelect, paRevertable}; }
  std::string GetValue() const override { return IsIncluded(0) ? "True" : "False"; }
  std::vector<std::string> GetValues() const override { return {"False", "True"}; }

  /// Each object keeps its other members.
  void SetValue(std::string_view text) override {
    const std::optional<std::int64_t> included = TypeOf<bool>().ValueOf(Trim(text));
    if (!included) RefuseValue(text);
    for (int index = 0; index < PropCount(); ++index) {
      const std::int64_t members = *included != 0 ? GetOrdValue(index) | Bit() : GetOrdValue(index) & ~Bit();
      Properties()[index].info->Set(GetComponent(index), members);
      Designer().Modified();
    }
  }

  bool AllEqual() const override {
    for (int index = 1; index < PropCount(); ++index) {
      if (IsIncluded(index) != IsIncluded(0)) return false;
    }
    return true;
  }

  bool IsDefault() const override {
    return TPropertyEditor::IsDefault() ||
           ((std::get<std::int64_t>(*GetPropInfo().default_value) ^ GetOrdValue()) & Bit()) == 0;
  }

 private:
  std::int64_t Bit() const { return std::int64_t{1} << member_; }
  bool IsIncluded(int index) const { return (GetOrdValue(index) & Bit()) != 0; }

  int member_;
};

}  // namespace

// Integers and characters

TPropertyAttributes TIntegerProperty::GetAttributes() const {
  const TPropertyAttributes plain = TPropertyEditor::GetAttributes();
  return GetPropType().idents.empty() ? plain : plain + paValueList;
}

std::string TIntegerProperty::GetValue() const {
  const std::string_view name = GetPropType().NameOf(GetOrdValue());
  return name.empty() ? IntToStr(GetOrdValue()) : std::string(name);
}

void TIntegerProperty::SetValue(std::string_view text) {
  const std::string trimmed = Trim(text);
  if (const auto named = GetPropType().ValueOf(trimmed)) return SetOrdValue(*named);
  const std::optional<std::int64_t> value = TryStrToInt64(trimmed);
  if (!value) RefuseValue(text);
  const auto [min, max] = GetPropInfo().Limits();
  // A hexadecimal pattern of 32 bits may stand for a negative number.
  const bool is_pattern = trimmed.starts_with('$') && min == INT32_MIN && std::in_range<std::uint32_t>(*value);
  const std::int64_t number = is_pattern ? static_cast<std::int32_t>(*value) : *value;
  if (number < min || number > max) throw EPropertyError(Format("Value must be between %d and %d", min, max));
  SetOrdValue(number);
}

std::vector<std::string> TIntegerProperty::GetValues() const {
  std::vector<std::string> names;
  for (const TIdentEntry& entry : GetPropType().idents) names.emplace_back(entry.name);
  return names;
}

std::string TCharProperty::GetValue() const {
  const std::int64_t code = GetOrdValue();
  return code > ' ' && code <= '~' ? std::string(1, static_cast<char>(code)) : '#' + IntToStr(code);
}

void TCharProperty::SetValue(std::string_view text) {
  if (text.size() <= 1) return SetOrdValue(text.empty() ? 0 : static_cast<unsigned char>(text.front()));
  const std::optional<int> code = text.front() == '#' ? TryStrToInt(text.substr(1)) : std::nullopt;
  if (!code || !std::in_range<unsigned char>(*code)) RefuseValue(text);
  SetOrdValue(*code);
}

std::string TShortCutProperty::GetValue() const {
  const auto short_cut = static_cast<TShortCut>(GetOrdValue());
  return short_cut == scNone ? std::string(srNone) : ShortCutToText(short_cut);
}

void TShortCutProperty::SetValue(std::string_view text) {
  const TShortCut short_cut = TextToShortCut(text);
  if (short_cut == scNone && !text.empty() && !SameText(text, srNone)) RefuseValue(text);
  SetOrdValue(short_cut);
}

// Enumerations and sets

std::string TEnumProperty::GetValue() const { return std::string(GetPropType().NameOf(GetOrdValue())); }

void TEnumProperty::SetValue(std::string_view text) {
  const std::optional<std::int64_t> value = GetPropType().ValueOf(Trim(text));
  const auto [min, max] = GetPropInfo().Limits();
  if (!value || *value < min || *value > max) RefuseValue(text);
  SetOrdValue(*value);
}

std::vector<std::string> TEnumProperty::GetValues() const {
  std::vector<std::string> names;
  const auto [min, max] = GetPropInfo().Limits();
  for (std::int64_t value = min; value <= max; ++value) names.emplace_back(GetPropType().NameOf(value));
  return names;
}

std::string TSetProperty::GetValue() const {
  std::string members;
  for (int member = 0; member <= GetPropType().max; ++member) {
    if ((GetOrdValue() >> member & 1) == 0) continue;
    if (!members.empty()) members += ',';
    members += GetPropType().NameOf(member);
  }
  return '[' + members + ']';
}

TPropertyEditors TSetProperty::GetProperties() const {
  TPropertyEditors elements;
  for (int member = 0; member <= GetPropType().max; ++member) {
    elements.emplace_back(std::make_unique<TSetElementProperty>(member))->Attach(Designer(), Properties());
  }
  return elements;
}

// Floats and dates

std::string TFloatProperty::GetValue() const {
  const bool is_single = *GetPropInfo().native_type == TypeOf<float>();
  const int precision = is_single ? std::numeric_limits<float>::digits10 + 1 : kFloatPrecision;
  return FloatToStrF(GetFloatValue(), TFloatFormat::ffGeneral, precision, 0);
}

void TFloatProperty::SetValue(std::string_view text) { SetFloatValue(StrToFloat(text)); }

std::string TDateTimeProperty::GetValue() const { return GetFloatValue() == 0 ? "" : DateTimeToStr(GetFloatValue()); }

void TDateTimeProperty::SetValue(std::string_view text) { SetFloatValue(text.empty() ? 0 : StrToDateTime(text)); }

// Names

void TComponentNameProperty::SetValue(std::string_view text) {
  if (text.empty()) throw EPropertyError("A component needs a name");
  const TComponent* namesake = Designer().GetComponent(text);
  if (namesake != nullptr && namesake != &GetComponent()) {
    throw EComponentError(Format("A component named %s already exists", text));
  }
  SetStrValue(text);
}

std::string TMethodProperty::GetValue() const { return std::string(GetMethodValue().Name()); }

void TMethodProperty::SetValue(std::string_view text) {
  if (text.empty()) return SetMethodValue({});
  if (!IsValidIdent(text)) throw EPropertyError(Format("'%s' is not a valid name for an event handler", text));
  SetMethodValue(TMethod::Named(text));
}

std::vector<std::string> TMethodProperty::GetValues() const { return Designer().GetMethodNames(GetPropType()); }

void TMethodProperty::Edit() {
  if (GetValue().empty()) {
    const std::string event = GetName();
    std::string name = &GetComponent() == &Designer().Root() ? "Form" : GetComponent().GetNamePath();
    std::erase_if(name, [](char c) { return !IsLetter(c) && !IsDigit(c) && c != '_'; });
    SetValue(name + event.substr(event.starts_with("On") ? 2 : 0));
  }
  Designer().ShowMethod(GetValue());
}

}  // namespace vux
