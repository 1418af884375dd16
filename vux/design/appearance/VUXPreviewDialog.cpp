#include <vux/design/appearance/VUXPreviewDialog.h>

#include <vux/controls/buttons/VUXDockButton.h>
#include <vux/controls/choices/VUXButtonControl.h>
#include <vux/core/routines/VUXCustomColors.h>
#include <vux/editlist/pickers/VUXColorPickers.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/PropInfo.h>
#include <vux/platform/stock/ComboBox.h>
#include <vux/platform/stock/Edit.h>

#include <algorithm>

namespace vux {
namespace {

constexpr THelpContext kColorDialogHelp = 25010;

const TPropInfo& PropertyOf(const TObject& object, std::string_view name) {
  const TPropInfo* info = object.ClassType().FindProperty(name);
  if (info == nullptr) throw EPropertyError(Format("%s has no property %s", object.ClassName(), name));
  return *info;
}

std::int64_t OrdinalOf(const TPropInfo& info, const TObject& object) {
  return std::get<std::int64_t>(info.Get(object));
}

/// Nothing, or a sign alone, is a number that the user has only begun to type. Asking the edit for its value then would
/// make it put its minimum in the place of the text.
bool IsTypingNumber(std::string_view text) { return text.empty() || text == "-" || text == "+"; }

/// A number that the property's C++ type cannot hold is taken as the nearest one that it can, as a spin edit takes the
/// nearest one of its range when the user leaves it; the user may still be typing it.
std::int64_t Holdable(const TPropInfo& info, std::int64_t value) {
  if (info.type->kind != TTypeKind::tkInteger || info.native_type == nullptr) return value;
  return std::clamp(value, info.native_type->min, info.native_type->max);
}

/// A numeric edit publishes its number as Value.
const TPropInfo* NumberOf(const TCustomEdit& edit) {
  const TPropInfo* value = edit.ClassType().FindProperty("Value");
  return value != nullptr && value->type->IsOrdinal() ? value : nullptr;
}

}  // namespace

void TVUXPreviewDialog::AfterConstruction() {
  Base::AfterConstruction();
  ShareCustomColors();
}

void TVUXPreviewDialog::SetLabels() {
  const bool was_showing = std::exchange(is_showing_values_, true);
  const TScopeExit restore([&] { is_showing_values_ = was_showing; });
  for (const auto& load : loaders_) load();
  ShowValues();
}

bool TVUXPreviewDialog::Edit(TPersistent& value) {
  Edited().Assign(value);
  SetLabels();
  if (!Execute()) return false;
  value.Assign(Edited());
  return true;
}

TNotifyEvent TVUXPreviewDialog::Editing(std::function<void()> edit) {
  return [this, edit = std::move(edit)](TObject*) {
    if (is_showing_values_) return;
    edit();
    SetLabels();
  };
}

void TVUXPreviewDialog::OnClickOf(std::string_view control, std::function<void()> edit) {
  Get<TControl>(control).OnClick = Editing(std::move(edit));
}

void TVUXPreviewDialog::Bind(TObject& object, std::initializer_list<std::string_view> properties) {
  for (std::string_view property : properties) Bind(property, object, property);
}

void TVUXPreviewDialog::Bind(std::string_view control, TObject& object, std::string_view property) {
  const TPropInfo& info = PropertyOf(object, property);
  TComponent& component = Get<TComponent>(control);
  const auto store = [&info, &object](std::int64_t value) { info.Set(object, TValue{value}); };

  if (auto* colors = dynamic_cast<TVUXColorComboBox*>(&component)) {
    loaders_.push_back([=, &info, &object] { colors->SetSelectedColor(static_cast<TColor>(OrdinalOf(info, object))); });
    colors->OnChange = Editing([=] { store(colors->SelectedColor()); });
  } else if (auto* names = dynamic_cast<TCustomComboBox*>(&component)) {
    // Item i names the value with ordinal i.
    loaders_.push_back([=, &info, &object] { names->SetItemIndex(static_cast<int>(OrdinalOf(info, object))); });
    names->OnChange = Editing([=] {
      if (names->ItemIndex() >= 0) store(names->ItemIndex());
    });
  } else if (auto* check = dynamic_cast<TVUXButtonControl*>(&component)) {
    loaders_.push_back([=, &info, &object] { check->SetChecked(OrdinalOf(info, object) != 0); });
    check->OnClick = Editing([=] { store(check->Checked()); });
  } else if (auto* edit = dynamic_cast<TCustomEdit*>(&component); edit != nullptr && NumberOf(*edit) != nullptr) {
    loaders_.push_back(
        [=, this, &info, &object, name = std::string(control)] { SetNumber(name, OrdinalOf(info, object)); });
    edit->OnChange = Editing([=, this, &info, name = std::string(control)] {
      if (!IsTypingNumber(edit->Text())) store(Holdable(info, Number(name)));
    });
  } else if (edit != nullptr) {
    loaders_.push_back([=, &info, &object] {
      const std::string text = std::get<std::string>(info.Get(object));
      if (edit->Text() != text) edit->SetText(text);
    });
    edit->OnChange = Editing([=, &info, &object] { info.Set(object, TValue{edit->Text()}); });
  } else {
    throw EPropertyError(Format("%s cannot show a property", component.Name()));
  }
}

std::int64_t TVUXPreviewDialog::Number(std::string_view edit) const {
  const auto& control = Get<TCustomEdit>(edit);
  const TPropInfo* number = NumberOf(control);
  if (number == nullptr) throw EPropertyError(Format("%s holds no number", edit));
  return std::get<std::int64_t>(number->Get(control));
}

void TVUXPreviewDialog::SetNumber(std::string_view edit, std::int64_t value) {
  auto& control = Get<TCustomEdit>(edit);
  // Rewriting the same number would move the caret of the user who is typing it.
  if (!control.Focused() || Number(edit) != value) NumberOf(control)->Set(control, TValue{value});
}

void TVUXPreviewDialog::BindMember(std::string_view check_box, TObject& object, std::string_view property, int member) {
  const TPropInfo& info = PropertyOf(object, property);
  auto& check = Get<TVUXButtonControl>(check_box);
  const std::int64_t bit = std::int64_t{1} << member;
  loaders_.push_back([=, &info, &object, &check] { check.SetChecked((OrdinalOf(info, object) & bit) != 0); });
  check.OnClick = Editing([=, &info, &object, &check] {
    const std::int64_t members = OrdinalOf(info, object);
    info.Set(object, TValue{check.Checked() ? members | bit : members & ~bit});
  });
}

void TVUXPreviewDialog::BindValue(std::string_view radio_button, TObject& object, std::string_view property,
                                  int value) {
  const TPropInfo& info = PropertyOf(object, property);
  auto& radio = Get<TVUXButtonControl>(radio_button);
  loaders_.push_back([=, &info, &object, &radio] { radio.SetChecked(OrdinalOf(info, object) == value); });
  radio.OnClick = Editing([=, &info, &object, &radio] {
    if (radio.Checked()) info.Set(object, TValue{std::int64_t{value}});
  });
}

/// The first colour combo holds the development environment's custom colours, and every colour button shows them.
void TVUXPreviewDialog::ShareCustomColors() {
  const auto combos = ComponentsOf<TVUXColorComboBox>();
  if (combos.empty()) return;
  first_color_combo_ = combos.front();
  VUXLoadIDECustomColor(first_color_combo_->CustomColors());
  for (TVUXColorComboBox* combo : combos) combo->SetDlgHelpContext(kColorDialogHelp);
  for (TVUXDockButton* button : ComponentsOf<TVUXDockButton>()) {
    auto* combo = dynamic_cast<TVUXColorComboBox*>(button->Control());
    if (combo == nullptr) continue;
    button->OnClick = [this, combo](TObject*) { combo->ExecuteEnh(first_color_combo_->CustomColors()); };
  }
}

void TVUXPreviewDialog::DoClose(TCloseAction& action) {
  Base::DoClose(action);
  if (first_color_combo_ != nullptr) VUXSaveIDECustomColor(first_color_combo_->CustomColors());
}

}  // namespace vux
