#pragma once

// What the library's controls have in common, whichever class of the platform they derive from. Each mixin has a
// Declare function, which the first descendant calls from its Describe:
//
//     class TVUXCustomListBox : public TVUXThemed<TVUXLibraryControl<TCustomListBox>> {
//     ...
//     DeclareAbout(type);
//     DeclareThemed(type);

#include <vux/core/base/VUXMessages.h>
#include <vux/core/base/VUXPropertyTypes.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {

/// Whether the system has visual styles and the application uses them.
bool VUXThemesInUse();

/// The first mixin of every control: the About text, and the end of the road that a part's change travels.
template <std::derived_from<TControl> Root>
class TVUXLibraryControl : public Root {
 public:
  const TVUXAboutVar& About() const { return about_; }
  void SetAbout(std::string_view value) { about_ = value; }

  /// The control's look has changed: that of the part `sender`, or without a sender that of a property.
  virtual void GetChange(TObject* /*sender*/) { this->Invalidate(); }

  /// A client rectangle in screen coordinates.
  TRect GetScreenRect(const TRect& rect) const { return rect.Moved(this->ClientOrigin()); }

 protected:
  template <class Class>
  static void DeclareAbout(TClassBuilder<Class>& type) {
    type.Declare("About", &TVUXLibraryControl::About, &TVUXLibraryControl::SetAbout).As(kAboutType).Default("");
  }

  /// The body of an ordinary setter: stores a value that differs from the field's, and then calls GetChange.
  template <class Field, class Value = Field>
  void StoreAndNotify(Field& field, Value&& value) {
    if (vux::StoreIfChanged(field, std::forward<Value>(value))) GetChange(nullptr);
  }

  /// Points the OnChange of each part at GetChange.
  template <class... Parts>
  void ForwardChangesOf(Parts&... parts) {
    ((parts.OnChange = {this, &TVUXLibraryControl::GetChange}), ...);
  }

 private:
  TVUXAboutVar about_;
};

/// The switch for visual styles, and the reaction to a change of them. CtlXP starts on for a windowed control and off
/// for a graphic one.
template <std::derived_from<TControl> Root>
class TVUXThemed : public Root {
 public:
  bool CtlXP() const { return ctl_xp_; }
  void SetCtlXP(bool value) {
    if (vux::StoreIfChanged(ctl_xp_, value)) DoThemeChanged();
  }

  /// Whether to paint with visual styles.
  bool UseXP() const { return ctl_xp_ && ControlSupportsXP() && VUXThemesInUse(); }

 protected:
  template <class Class>
  static void DeclareThemed(TClassBuilder<Class>& type) {
    type.Declare("CtlXP", &TVUXThemed::CtlXP, &TVUXThemed::SetCtlXP).Default(kIsWindowed);
  }

  /// Whether the class has a themed look at all.
  virtual bool ControlSupportsXP() const { return false; }

  /// CtlXP, the application's setting or the system's style has changed.
  virtual void DoThemeChanged() {
    if constexpr (kIsWindowed) {
      this->Invalidate();
      this->NotifyControls(CM_VUXTHEMECHANGED);
    } else if (ControlSupportsXP()) {
      this->Invalidate();
    }
  }

  void Dispatch(TMessage& message) override {
    if (message.Msg == CM_VUXTHEMECHANGED) return DoThemeChanged();
    if (message.Msg != WM_THEMECHANGED) return Root::Dispatch(message);
    Root::Dispatch(message);
    DoThemeChanged();
  }

 private:
  static constexpr bool kIsWindowed = std::derived_from<Root, TWinControl>;

  bool ctl_xp_ = kIsWindowed;
};

/// The events for the mouse's coming and going.
template <std::derived_from<TControl> Root>
class TVUXMouseTracking : public Root {
 public:
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseExit;

 protected:
  template <class Class>
  static void DeclareMouseTracking(TClassBuilder<Class>& type) {
    type.Declare("OnMouseEnter", &TVUXMouseTracking::OnMouseEnter);
    type.Declare("OnMouseExit", &TVUXMouseTracking::OnMouseExit);
  }

  /// Whether the next two are called.
  virtual bool TracksMouse() const { return !this->IsDesigning(); }

  // Each of these raises its event, whose handler may free the control.
  virtual void MouseEnter() { OnMouseEnter(this); }
  virtual void MouseExit() { OnMouseExit(this); }

  void Dispatch(TMessage& message) override {
    if (message.Msg != CM_MOUSEENTER && message.Msg != CM_MOUSELEAVE) return Root::Dispatch(message);
    const TLifeGuard alive(this);
    Root::Dispatch(message);
    if (!alive || !TracksMouse()) return;
    if (message.Msg == CM_MOUSEENTER) {
      MouseEnter();
    } else {
      MouseExit();
    }
  }
};

// For `type.Publish(...)`, beside the groups of the platform.
inline constexpr std::string_view kImageProperties[] = {"ImageList", "ImageIndex", "ListIndex"};
inline constexpr std::string_view kHoverEvents[] = {"OnMouseEnter", "OnMouseExit"};
inline constexpr std::string_view kAfterFocusEvents[] = {"OnAfterEnter", "OnAfterExit"};

}  // namespace vux
