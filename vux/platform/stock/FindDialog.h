#pragma once

#include <vux/platform/stock/CommonDialog.h>
#include <vux/platform/windowing/WindowSubclass.h>

#include <array>
#include <string>

namespace vux {

VUX_ENUM(TFindOption, frDown, frFindNext, frHideMatchCase, frHideWholeWord, frHideUpDown, frMatchCase,
         frDisableMatchCase, frDisableUpDown, frDisableWholeWord, frReplace, frReplaceAll, frWholeWord, frShowHelp);
using TFindOptions = TSet<TFindOption>;

/// The system's modeless dialog that asks what to search for. It stays open beside its owner: each press of "Find
/// Next" raises OnFind, with FindText and Options as the user has left them, and closing it raises OnClose.
class TFindDialog : public TCommonDialog {
  VUX_CLASS(TFindDialog, TCommonDialog);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TFindDialog();

  /// Opens the dialog, or brings the open one to the front. True when it is open.
  bool Execute() override;
  void CloseDialog();

  /// The open dialog; null while it is closed.
  HWND Handle() const;

  /// Also fills the open dialog's field. Longer texts are cut to fit the dialog's field.
  const std::string& FindText() const { return find_text_; }
  void SetFindText(std::string_view value);
  /// The dialog's choices take the form of frDown, frMatchCase and frWholeWord; frFindNext, frReplace and
  /// frReplaceAll say which button the user has pressed.
  TFindOptions Options() const { return options_; }
  void SetOptions(TFindOptions value) { options_ = value; }

  TNotifyEvent OnFind;
  TNotifyEvent OnClose;

 protected:
  void BeforeDestruction() override;

  /// Shows the system's dialog.
  virtual HWND Open(FINDREPLACEA& record);
  /// The user has pressed a button other than Close.
  virtual void Notify(DWORD flags);

  /// The system's text fields hold at most this many characters.
  static constexpr int kTextSize = 256;
  using TTextBuffer = std::array<char, kTextSize>;

  static void Fill(TTextBuffer& buffer, std::string& text, std::string_view value);

  FINDREPLACEA record_{};

 private:
  static UINT_PTR CALLBACK DialogHook(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam);
  void OwnerWndProc(TMessage& message);
  void Closed();

  TTextBuffer find_buffer_{};
  std::string find_text_;
  TFindOptions options_{TFindOption::frDown};
  HWND dialog_ = nullptr;
  TWindowSubclass owner_hook_{{this, &Self::OwnerWndProc}};
};

/// The find dialog with a field for the replacement. "Replace" and "Replace All" raise OnReplace, with frReplace or
/// frReplaceAll in Options.
class TReplaceDialog : public TFindDialog {
  VUX_CLASS(TReplaceDialog, TFindDialog);
  static void Describe(TClassBuilder<Self>& type);

 public:
  const std::string& ReplaceText() const { return replace_text_; }
  void SetReplaceText(std::string_view value);

  TNotifyEvent OnReplace;

 protected:
  HWND Open(FINDREPLACEA& record) override;
  void Notify(DWORD flags) override;

 private:
  TTextBuffer replace_buffer_{};
  std::string replace_text_;
};

}  // namespace vux
