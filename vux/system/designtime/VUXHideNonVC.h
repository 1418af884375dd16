#pragma once

// Hiding the icons by which a designer shows non-visual components. Nothing here has an effect at run time.

#include <vux/core/base/VUXCustomComponent.h>

namespace vux {

class TScrollingWinControl;

/// The DesignInfo of a hidden component.
inline constexpr int defHideX = 65000;
/// The width and height of a designer's icon window.
inline constexpr int defComWidth = 28;

using TVUXOnNewComponentEvent = TEvent<void(TObject* sender, TComponent* component)>;

/// Whether a designer shows the component as an icon; never true for `exclude`.
bool VUXCheckValidComponent(const TComponent* component, const TComponent* exclude);

/// How many of the form's icon components are newer than `component`; all of them if it is not the form's.
int VUXGetNonVCIndex(const TScrollingWinControl& form, const TComponent* component);

/// Move the component's icon to where its DesignInfo says, and out of sight. They raise an Exception while the designer
/// shows captions under its icons.
void VUXShowContainer(const TScrollingWinControl& form, const TComponent& component);
void VUXRemoveContainer(const TScrollingWinControl& form, const TComponent& component);

/// Dropped on a form, it offers to hide the icons of the others, and deleting it brings them back. A form can have
/// one: a second, at design time, raises VUXEOneInstError.
class TVUXHideNonVC : public TVUXCustomComponent {
  VUX_CLASS(TVUXHideNonVC, TVUXCustomComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Hears of every component added beside it, to hide the icons that join the form.
  TVUXHideNonVC() { HearOwnersComponents(); }

  /// Whether a hidden component's place is kept in its Tag.
  bool UseTagInfo() const { return use_tag_info_; }
  void SetUseTagInfo(bool value) { use_tag_info_ = value; }

  /// For the design window: an icon component has joined the form.
  TVUXOnNewComponentEvent OnNewComponent;

  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;

 private:
  void ShowHiddenComponents(const TScrollingWinControl& form) const;

  bool use_tag_info_ = true;
  bool is_accepted_ = false;
};

}  // namespace vux
