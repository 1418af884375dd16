#pragma once

#include <vux/core/appearance/VUXShadow.h>
#include <vux/core/application/VUXWndProcComponent.h>
#include <vux/platform/runtime/Handle.h>

#include <array>
#include <optional>

namespace vux {

/// Gives its owner form a drop shadow: two thin windows along the right and bottom edges, which follow the form. One
/// made in code starts with `Init`. The owner must be a form that is no child window and has no shadow yet; otherwise
/// making one raises VUXEOneInstError.
class TVUXFormShadow : public TVUXWndProcComponent {
  VUX_CLASS(TVUXFormShadow, TVUXWndProcComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXFormShadow();

  TVUXShadow& Shadow() { return shadow_; }
  const TVUXShadow& Shadow() const { return shadow_; }
  void SetShadow(const TVUXShadow& value) { shadow_.Assign(value); }

  /// Whether the shadow stays when the form is deactivated.
  bool ShowInActive() const { return show_inactive_; }
  void SetShowInActive(bool value) { show_inactive_ = value; }

  /// Whether the form is in a state that casts no shadow: hidden, inactive, minimized or maximized.
  bool IsNoShadow() const;

  void Init() override;
  void RestoreState() override;
  void GetChange(TObject* sender) override;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;
  void WndProc(TMessage& message) override;

 private:
  using TStrip = THandle<HWND, DestroyWindow>;

  /// The right strip's and the bottom strip's, on the screen.
  std::array<TRect, 2> StripBounds() const;
  bool HasStrips() const { return strips_.front().Get() != nullptr; }

  void SetShadowParams(HWND strip) const;
  void ShowShadow(int command);
  void ShowShadowIfDue();
  void MoveShadow();
  void DestroyShadow() { strips_ = {}; }

  void BeginDrag();
  void EndDrag();
  void SetStyleSilently(TVUXShadowStyle style);
  void PassOnCaptionPress(TMessage& message);
  void Follow(const TMessage& message);
  void WMSize(WPARAM kind);
  void WMActivate(const TMessage& message);

  TVUXShadow shadow_;
  std::array<TStrip, 2> strips_;
  std::optional<TVUXShadowStyle> style_before_drag_;  // set while the form is dragged
  bool in_move_loop_ = false;                         // while the press that may start a drag is passed on
  bool show_inactive_ = true;
};

}  // namespace vux
