/*
 * Supplies what component editors do unless they override it. A plain editor answers a double
 * click with its first verb, if it has one. The default editor passes the component's properties
 * to EditProperty one by one, which keeps the best event so far in default_event_, and then edits
 * that event.
 */
#include <vux/platform/ide/ComponentEditor.h>

#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/runtime/Handle.h>

#include <algorithm>

namespace vux {
namespace {

/// Lower is better.
std::ptrdiff_t RankAsDefaultEvent(const TPropertyEditor& event) {
  static constexpr std::string_view kPreferred[] = {"OnCreate", "OnChange", "OnClick"};
  return std::ranges::find(kPreferred, event.GetPropInfo().name) - std::begin(kPreferred);
}

}  // namespace

void TComponentEditor::Attach(TComponent& component, IDesigner& designer) {
  component_ = &component;
  designer_ = &designer;
}

void TComponentEditor::Edit() {
  if (GetVerbCount() > 0) ExecuteVerb(0);
}

std::string TComponentEditor::GetVerb(int) { return {}; }

void TComponentEditor::ExecuteVerb(int) {}

void TDefaultEditor::Edit() {
  const TPropertyEditors properties = GetComponentProperties({&Component()}, Designer());
  // The candidate points into the local list of editors, so it is cleared on each way out,
  // exceptions included.
  const TScopeExit forget([this] { default_event_ = nullptr; });
  bool go_on = true;
  for (const auto& property : properties) {
    EditProperty(*property, go_on);
    if (!go_on) return;
  }
  if (default_event_ != nullptr) default_event_->Edit();
}

void TDefaultEditor::EditProperty(TPropertyEditor& property, bool&) {
  if (property.GetPropType().kind != TTypeKind::tkMethod) return;
  // Only a strictly better rank replaces the candidate, so among equals the first one offered
  // stays.
  if (default_event_ == nullptr || RankAsDefaultEvent(property) < RankAsDefaultEvent(*default_event_)) {
    default_event_ = &property;
  }
}

}  // namespace vux
