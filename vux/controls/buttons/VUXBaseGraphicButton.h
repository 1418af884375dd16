#pragma once

#include <vux/controls/base/VUXBaseControl.h>
#include <vux/controls/buttons/VUXButtonCore.h>

namespace vux {

extern template class TVUXButtonCore<TVUXBaseControl>;

/// The base of the buttons without a window. It follows the mouse and keeps the state; a descendant paints the face.
class TVUXBaseGraphicButton : public TVUXButtonCore<TVUXBaseControl> {
  VUX_CLASS(TVUXBaseGraphicButton, TVUXButtonCore);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXBaseGraphicButton();

  TVUXButtonState State() const { return state_; }
  bool GetMouseOver() const { return state_ == TVUXButtonState::bsMouseOver; }
  bool GetDroppedState() const { return state_ == TVUXButtonState::bsDropDownOpen; }

  /// Whether the button takes bsMouseOver under the mouse.
  bool AllowMouseOver() const { return allow_mouse_over_; }
  void SetAllowMouseOver(bool value) { allow_mouse_over_ = value; }

  /// Whether only the face's own shape takes the mouse.
  bool AllowTransparency() const { return allow_transparency_; }
  void SetAllowTransparency(bool value) { allow_transparency_ = value; }

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);

  /// With AllowMouseOver and EnterColorChange, the colour of the caption while the button is hot or down.
  TColor EnterColor() const { return enter_color_; }
  void SetEnterColor(TColor value) { StoreAndNotify(enter_color_, value); }
  bool EnterColorChange() const { return enter_color_change_; }
  void SetEnterColorChange(bool value) { StoreAndNotify(enter_color_change_, value); }

  // Groups

  /// Of the buttons on one parent that have the same index, other than 0, at most one is pressed.
  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int value);

  /// Whether the pressed button can be released. The whole group shares the setting.
  bool AllowAllUp() const { return allow_all_up_; }
  void SetAllowAllUp(bool value);

  bool Pressed() const { return pressed_; }
  /// Only a button of a group can be pressed, and only with AllowAllUp can it be released.
  void SetPressed(bool value);

  // The drop-down menu

  /// Whether the menu opens from a strip at the right edge, so that the rest of the button clicks as usual. The
  /// button grows and shrinks by the strip.
  bool DropDownCombo() const { return drop_down_combo_; }
  void SetDropDownCombo(bool value);
  int DropDownComboWidth() const { return drop_down_combo_width_; }
  void SetDropDownComboWidth(int value);

  /// Shows the menu, if there is one, and returns when it has closed.
  void DropDown();

  /// Raises OnClick, or without one the action's OnExecute. The action itself and its list are not asked.
  void Click() override;

  /// The rectangle that glyph and caption would take of `available`.
  virtual TRect GetNeededSizeRect(const TRect& available);

  bool CheckOptimized() const override;

 protected:
  using enum TVUXButtonState;

  void Dispatch(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseExit() override;
  void FontChange(TObject* sender) override;
  bool IsRepeatWanted() const override { return state_ == bsDown; }

  /// Whether the look after a click depends on where the mouse is then.
  virtual bool IsHotState() const { return HasExplorerGlyph(); }
  bool HasExplorerGlyph() const { return glyph_.Style() == TVUXGlyphStyle::gsExplorer; }

  /// Whether the face, or the colour that fills it, differs between bsUp and bsMouseOver.
  virtual bool RepaintOnMouse() const { return false; }
  virtual bool ShapeButtonColorChange() const { return false; }

  /// Whether a point lies on the face; asked only with AllowTransparency.
  virtual bool VerifyTransparency(int x, int y);

  /// While the button is hot, looks every so often whether the mouse has left unnoticed.
  virtual void VerifyMouseOver(TObject* sender);

  virtual void DrawGlyphAndText(TCanvas& canvas, const TRect& rect);

  /// The way in which mouse, keys and timers change the state.
  void StateChange(TVUXButtonState new_state);

  /// Whether the state is one in which glyph and caption are shown pushed in.
  bool IsContentShifted() const { return IsOneOf(state_, bsOptionSet, bsDown, bsDropDownOpen); }

  bool HasComboPart() const { return drop_down_combo_ && DropDownMenu() != nullptr; }
  TRect ComboRect() const;

  /// Paints at once if that covers the old look, and otherwise has the parent repaint the area.
  void ShowNewLook();

 private:
  static constexpr int kComboWidth = 12;

  TVUXButtonState RestingState() const;
  bool IsFrozenByInactiveMDI() const;
  bool NeedsRepaint(TVUXButtonState new_state) const;
  void EnterState(TVUXButtonState new_state);
  void PutState(TVUXButtonState state);
  bool IsLockedDown() const { return state_ == bsOptionSet && !allow_all_up_; }
  bool HasMouseOverGlyph() const { return NumGlyphs() > Ord(bsMouseOver); }
  void InformOptionSet();

  bool IsHit(TPoint point);
  bool IsCursorOnFace();
  void DropDownByMouse();
  void BeginPress();
  void EndPressOnFace();
  void CheckAfterClick(TVUXButtonState new_state);
  TVUXButtonState StateAfterMove(bool is_hit) const;

  void CMButtonPressed(const TMessage& message);
  void CMDialogChar(TMessage& message);
  void ToggleByKey();
  void WMLButtonDblClk(TMessage& message);

  TVUXPoolTimer mouse_over_timer_{{this, &Self::VerifyMouseOver}};
  TColor enter_color_ = clCaptionText;
  int drop_down_combo_width_ = kComboWidth;
  int group_index_ = 0;
  TVUXButtonState state_ = bsUp;
  TVUXButtonState old_state_ = bsUp;  // to return to when the mouse leaves
  bool allow_all_up_ = false;
  bool allow_mouse_over_ = false;
  bool allow_transparency_ = true;
  bool drop_down_combo_ = false;
  bool enter_color_change_ = false;
  bool pressed_ = false;
  bool transparent_ = false;
  bool is_tracking_ = false;  // a press has begun on the face
};

}  // namespace vux
