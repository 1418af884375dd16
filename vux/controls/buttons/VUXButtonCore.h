#pragma once

#include <vux/controls/buttons/VUXButtonBase.h>
#include <vux/core/appearance/VUXButtonLayout.h>
#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/timers/VUXPoolTimer.h>
#include <vux/platform/runtime/FunctionRef.h>
#include <vux/platform/windowing/Control.h>

namespace vux {

/// What the push button and the graphic buttons have in common: glyph and caption, auto-repeat and the drop-down menu.
/// `Root` is a TVUXLibraryControl and a TVUXImageSource. The first descendant calls DeclareButton from its `Describe`.
template <class Root>
class TVUXButtonCore : public Root {
 public:
  // Glyph and caption

  TBitmap& Glyph() { return glyph_.Glyph(); }
  const TBitmap& Glyph() const { return glyph_.Glyph(); }
  /// Gives up the image list, except while loading.
  void SetGlyph(const TBitmap& value);

  TVUXNumGlyphs NumGlyphs() const { return glyph_.NumGlyphs(); }
  void SetNumGlyphs(TVUXNumGlyphs value);

  TVUXButtonLayout& ButtonLayout() { return button_layout_; }
  const TVUXButtonLayout& ButtonLayout() const { return button_layout_; }
  void SetButtonLayout(const TVUXButtonLayout& value) { button_layout_.Assign(value); }

  /// Only a TrueType font can be turned: an angle replaces any other font, and any other font takes the angle away.
  TVUXFxCaption& FontFX() { return font_fx_; }
  const TVUXFxCaption& FontFX() const { return font_fx_; }
  void SetFontFX(const TVUXFxCaption& value) { font_fx_.Assign(value); }

  bool MultiLine() const { return multi_line_; }
  void SetMultiLine(bool value) { this->StoreAndNotify(multi_line_, value); }
  bool UseCaption() const { return use_caption_; }
  void SetUseCaption(bool value) { this->StoreAndNotify(use_caption_, value); }

  /// The caption as far as it is shown.
  std::string GetCaption() const { return use_caption_ ? this->Caption() : std::string(); }

  /// Whether the hint goes when the mouse leaves.
  bool HideHint() const { return hide_hint_; }
  void SetHideHint(bool value) { hide_hint_ = value; }

  HPALETTE GetPalette() override { return Glyph().Palette(); }

  // Auto-repeat

  /// Whether the button clicks again and again while the mouse holds it down.
  bool RepeatedClick() const { return repeated_click_; }
  void SetRepeatedClick(bool value);

  /// The milliseconds to the first repeat and between the others. Both must be positive multiples of 50.
  std::uint16_t RepeatingDelay() const { return repeating_delay_; }
  void SetRepeatingDelay(std::uint16_t value) { repeating_delay_ = value; }
  std::uint16_t RepeatingInterval() const { return repeating_interval_; }
  void SetRepeatingInterval(std::uint16_t value) { repeating_interval_ = value; }

  /// Ends the repeats of the present press.
  void EndRepeatedClick() { repeat_timer_.Stop(); }

  // The drop-down menu

  TPopupMenu* DropDownMenu() const { return drop_down_menu_; }
  void SetDropDownMenu(TPopupMenu* value);

  /// Whether the menu opens at the right instead of below, and how far along that edge.
  bool DropDownRight() const { return drop_down_right_; }
  void SetDropDownRight(bool value) { this->StoreAndNotify(drop_down_right_, value); }
  int DropDownIndent() const { return drop_down_indent_; }
  void SetDropDownIndent(int value) { this->StoreAndNotify(drop_down_indent_, value); }

  /// Before the menu opens. The handler may change it, or take it away.
  TNotifyEvent OnDropDown;

  void Notification(TComponent* component, TOperation operation) override;

 protected:
  TVUXButtonCore();

  template <class Class>
  static void DeclareButton(TClassBuilder<Class>& type);

  void Dispatch(TMessage& message) override;
  std::unique_ptr<TControlActionLink> CreateActionLink() override;
  void ActionChange(TObject* sender, bool check_defaults) override;

  /// Takes the glyph from the image list.
  void GetIMLChange(TObject* sender) override;

  /// Whether Glyph is stored.
  virtual bool IsCustom() const { return !HasIML(); }
  bool HasIML() const { return this->ImageList() != nullptr; }

  /// Whether an action may supply the glyph.
  virtual bool ActionChangeable() const { return true; }

  /// `sender` is Font or FontFX, and has changed.
  virtual void FontChange(TObject* sender) = 0;

  /// Clears ParentFont, even if the font that has just come is the parent's.
  void StopFollowingParentFont();

  /// Settles a conflict between the angle and the font in favour of `changed`, which is one of the two.
  void ReconcileFontAndAngle(const TObject* changed);

  /// Draws with the canvas's font. `flags` are those of DrawText.
  void DrawContent(TCanvas& canvas, const TRect& rect, TVUXButtonState state, UINT flags);

  /// Starts the delay, if the button repeats and is being held. Raises an exception if the timer cannot be had.
  void BeginRepeatedClick();

  /// Whether a repeat is due now, as it is not while the mouse is held beside the button.
  virtual bool IsRepeatWanted() const = 0;
  virtual void DoRepeatedClick();

  /// Raises OnDropDown and shows the menu. Unless the button is freed meanwhile, `finish` runs however that ends.
  void RunDropDown(TFunctionRef<void()> finish);

  TVUXGlyph glyph_;

 private:
  static constexpr std::uint16_t kRepeatingDelay = 500;
  static constexpr std::uint16_t kRepeatingInterval = 100;

  void TakeActionGlyph(TObject* sender);
  void GlyphChanged(TObject* sender);
  void FontPartChanged(TObject* sender) { FontChange(sender); }
  void CMParentFontChanged(TMessage& message);
  bool CanRepeat() const { return repeated_click_ && this->Enabled() && this->MouseCapture(); }
  void ExecuteRepeatedClick(TObject* sender);

  TVUXButtonLayout button_layout_;
  TVUXFxCaption font_fx_;
  TVUXPoolTimer repeat_timer_{{this, &TVUXButtonCore::ExecuteRepeatedClick}};
  TWeakRef<TPopupMenu> drop_down_menu_;
  int drop_down_indent_ = 0;
  std::uint16_t repeating_delay_ = kRepeatingDelay;
  std::uint16_t repeating_interval_ = kRepeatingInterval;
  bool drop_down_right_ = false;
  bool hide_hint_ = true;
  bool multi_line_ = false;
  bool repeated_click_ = false;
  bool use_caption_ = true;
  bool is_glyph_from_action_ = false;
  bool has_font_changed_ = false;
};

/// For `type.Publish(...)`.
inline constexpr std::string_view kDropDownProperties[] = {"DropDownMenu", "DropDownIndent", "DropDownRight"};

}  // namespace vux
