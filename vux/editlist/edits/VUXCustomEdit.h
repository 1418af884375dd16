#pragma once

#include <vux/core/base/VUXButtonStyles.h>
#include <vux/editlist/edits/VUXSpecialButtons.h>
#include <vux/editlist/engine/VUXBaseEdit.h>

namespace vux {

class TVUXEditAutoComplete;

using TVUXOnBtnClick = TEvent<void(TObject* sender, TObject* button, int index)>;

/// An edit of one line that scrolls sideways, with buttons at its right edge, a password mode and completion. It
/// declares kSingleLineEditProperties.
class TVUXCustomEdit : public TVUXBaseEdit, public TVUXSpecialButtonsHost {
  VUX_CLASS(TVUXCustomEdit, TVUXBaseEdit);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomEdit();

  /// Unless it is 0, it is shown for every character, and the clipboard is refused.
  char PasswordChar() const { return password_char_; }
  void SetPasswordChar(char value);

  /// The height follows the font. Not TControl's, which would fit the edit round its buttons.
  bool AutoSize() const { return fits_font_; }
  void SetAutoSize(bool value) override;

  TVUXSpecialButtons& CustomButtons() { return custom_buttons_; }
  const TVUXSpecialButtons& CustomButtons() const { return custom_buttons_; }
  void SetCustomButtons(const TVUXSpecialButtons& value) { custom_buttons_.Assign(value); }
  int CustomButtonWidth() const { return custom_button_width_; }
  void SetCustomButtonWidth(int value);
  TVUXUserButtonStyle CustomButtonStyle() const { return custom_button_style_; }
  void SetCustomButtonStyle(TVUXUserButtonStyle value);

  /// Clicks a button, if there is one of that index.
  void BtnClick(int index);

  TVUXEditAutoComplete* AutoComplete() const { return auto_complete_; }
  void SetAutoComplete(TVUXEditAutoComplete* value);

  /// Takes the clipboard's text up to its first line break, as the system's edit of one line does: a break would be
  /// painted as boxes, and End and Home would stop at it.
  void PasteFromClipboard() override;

  void Loaded() override;

  TVUXOnBtnClick OnBtnClick;

 protected:
  /// The text as it is painted.
  const std::string& DisplayText() const { return display_text_; }
  /// Makes that from the text.
  virtual void CreateSpecialText(std::string& text);

  void DrawText(int pos) override { DrawText(pos, display_text_); }
  /// Paints the paint rectangle with `text` in it, at once. Nothing without a window or while loading.
  virtual void DrawText(int pos, std::string_view text);
  /// Paints what lies between the background and the text.
  virtual void DrawSpecialTextBackground(TCanvas& /*canvas*/, const TRect& /*rect*/) {}
  /// Of text that is not selected.
  virtual TColor TextColor() { return Font().Color(); }

  /// Applies AutoSize.
  virtual void CorrectBounds();

  /// Raises OnBtnClick.
  void DoAClick(TObject* button, int index) override;
  void ButtonsChanged() override;

  void ChangedText(int at) override;
  void FinishedSetSelText() override;
  void SetNewText() override;
  bool AllowCopyPaste() override { return password_char_ == '\0'; }
  bool BackOneMore() override;
  void GetCommandKey(WORD& key, TShiftState shift) override;
  void WMKillFocus(TMessage& message) override;
  int CalcMousePos(TPoint point) override;
  void ModifyPaintRect(TRect& rect) override;
  void Paint() override;
  void Dispatch(TMessage& message) override;
  /// Also scrolls the cursor into view, and never further than the end of the text needs; without the focus only the
  /// latter.
  void SetCaret() override;

 private:
  void SetBorders(const TRect& paint_rect);
  void DrawLine(TCanvas& canvas, std::string_view text);

  std::string display_text_;
  TVUXSpecialButtons custom_buttons_{*this, true};
  TWeakRef<TVUXEditAutoComplete> auto_complete_;
  int custom_button_width_ = 16;
  TVUXUserButtonStyle custom_button_style_ = TVUXUserButtonStyle::ubsIntegrated;
  char password_char_ = '\0';
  bool fits_font_ = false;
};

/// For `type.Publish(...)`, beside "Text".
inline constexpr std::string_view kSingleLineEditProperties[] = {
    "AutoComplete",      "AutoSize",     "CustomButtons", "CustomButtonStyle",
    "CustomButtonWidth", "PasswordChar", "OnBtnClick"};

}  // namespace vux
