#include <vux/system/designtime/VUXHideNonVC.h>

#include <vux/core/application/VUXOneInstance.h>
#include <vux/core/windows/VUXFrameMetrics.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/ScrollingWinControl.h>

namespace vux {
namespace {

constexpr std::string_view kIconClass = "TContainer";
constexpr TPoint kOutOfSight(-40, 0);
constexpr char kCaptionsShown[] =
    "TVUXHideNonVC: Display of component caption in designmode is activated.\r"
    "Please disable this option or remove TVUXHideNonVC component.";

bool IsIconWindow(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name == kIconClass;
}

/// The designer keeps its icon windows in order, the newest first.
HWND FindIconWindow(HWND form, int index) {
  for (HWND child = GetWindow(form, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsIconWindow(child) && index-- == 0) return child;
  }
  return nullptr;
}

void MoveContainerWindow(const TScrollingWinControl& form, const TComponent& component, TPoint place) {
  if (component.InheritsFrom(TVUXHideNonVC::StaticClass()) || !form.HandleAllocated()) return;
  const HWND icon = FindIconWindow(form.WindowHandle(), VUXGetNonVCIndex(form, &component));
  if (icon == nullptr) return;
  if (VUXWindowRect(icon).Size() != TSize(defComWidth, defComWidth)) throw Exception(kCaptionsShown);
  SetWindowPos(icon, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace

bool VUXCheckValidComponent(const TComponent* component, const TComponent* exclude) {
  return component != nullptr && component != exclude && !component->InheritsFrom(TControl::StaticClass()) &&
         !component->HasParent();
}

int VUXGetNonVCIndex(const TScrollingWinControl& form, const TComponent* component) {
  int newer = 0;
  for (int i = form.ComponentCount() - 1; i >= 0 && form.Components(i) != component; --i) {
    if (VUXCheckValidComponent(form.Components(i), nullptr)) ++newer;
  }
  return newer;
}

void VUXShowContainer(const TScrollingWinControl& form, const TComponent& component) {
  MoveContainerWindow(form, component, {LOWORD(component.DesignInfo()), HIWORD(component.DesignInfo())});
}

void VUXRemoveContainer(const TScrollingWinControl& form, const TComponent& component) {
  MoveContainerWindow(form, component, kOutOfSight);
}

void TVUXHideNonVC::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("UseTagInfo", &Self::UseTagInfo, &Self::SetUseTagInfo).Default(true);
}

void TVUXHideNonVC::AfterConstruction() {
  Base::AfterConstruction();
  VUXRequireOnePerForm(*this, StaticClass(), false);
  is_accepted_ = true;
}

void TVUXHideNonVC::BeforeDestruction() {
  OnNewComponent = nullptr;
  // A second one that was refused must leave the first one's work alone.
  const auto* form = dynamic_cast<TScrollingWinControl*>(Owner());
  if (is_accepted_ && IsDesigning() && form != nullptr && !form->IsDestroying())
    Application().Attempt(this, [&] { ShowHiddenComponents(*form); });
  Base::BeforeDestruction();
}

void TVUXHideNonVC::Notification(TComponent* component, TOperation operation) {
  Base::Notification(component, operation);
  if (IsDesigning() && operation == TOperation::opInsert && VUXCheckValidComponent(component, this))
    OnNewComponent(this, component);
}

void TVUXHideNonVC::ShowHiddenComponents(const TScrollingWinControl& form) const {
  for (int i = form.ComponentCount() - 1; i >= 0; --i) {
    TComponent& component = *form.Components(i);
    if (!VUXCheckValidComponent(&component, this) || component.DesignInfo() != defHideX) continue;
    component.SetDesignInfo(use_tag_info_ ? component.Tag() : 0);
    if (use_tag_info_) component.SetTag(0);
    VUXShowContainer(form, component);
  }
}

}  // namespace vux
