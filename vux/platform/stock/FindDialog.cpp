#include <vux/platform/stock/FindDialog.h>

#include <dlgs.h>
#include <vux/platform/windowing/Application.h>

#include <algorithm>
#include <utility>

namespace vux {
namespace {

using enum TFindOption;

constexpr TEnumArray<TFindOption, DWORD> kFlags = {
    FR_DOWN,     FR_FINDNEXT,    FR_HIDEMATCHCASE, FR_HIDEWHOLEWORD, FR_HIDEUPDOWN, FR_MATCHCASE, FR_NOMATCHCASE,
    FR_NOUPDOWN, FR_NOWHOLEWORD, FR_REPLACE,       FR_REPLACEALL,    FR_WHOLEWORD,  FR_SHOWHELP,
};

DWORD FlagsOf(TFindOptions options) {
  DWORD flags = FR_ENABLEHOOK;
  for (const TFindOption option : options) flags |= kFlags[option];
  return flags;
}

TFindOptions OptionsOf(DWORD flags) {
  TFindOptions options;
  for (const TFindOption option : TFindOptions::All()) {
    if ((flags & kFlags[option]) != 0) options.Include(option);
  }
  return options;
}

/// The message through which the dialogs speak to their owner.
UINT FindMessage() {
  static const UINT message = RegisterWindowMessageA(FINDMSGSTRINGA);
  return message;
}

constexpr char kSelfProperty[] = "VUXFindDialog";

}  // namespace

void TFindDialog::Describe(TClassBuilder<Self>& type) {
  type.Publish("FindText", &Self::FindText, &Self::SetFindText).Default("");
  type.Publish("Options", &Self::Options, &Self::SetOptions).Default(TFindOptions{frDown});
  type.Publish("OnFind", &Self::OnFind);
  type.Publish("OnClose", &Self::OnClose);
}

TFindDialog::TFindDialog() {
  record_.lStructSize = sizeof record_;
  record_.lpstrFindWhat = find_buffer_.data();
  record_.wFindWhatLen = kTextSize;
  record_.lpfnHook = DialogHook;
  record_.lCustData = reinterpret_cast<LPARAM>(this);
}

void TFindDialog::BeforeDestruction() {
  CloseDialog();
  Base::BeforeDestruction();
}

void TFindDialog::Fill(TTextBuffer& buffer, std::string& text, std::string_view value) {
  const std::size_t length = std::min(value.size(), buffer.size() - 1);
  std::ranges::copy(value.substr(0, length), buffer.begin());
  buffer[length] = '\0';
  text.assign(value.substr(0, length));
}

void TFindDialog::SetFindText(std::string_view value) {
  Fill(find_buffer_, find_text_, value);
  if (Handle() != nullptr) SetDlgItemTextA(dialog_, edt1, find_text_.c_str());
}

HWND TFindDialog::Handle() const { return dialog_ != nullptr && IsWindow(dialog_) ? dialog_ : nullptr; }

bool TFindDialog::Execute() {
  if (Handle() != nullptr) {
    SetForegroundWindow(dialog_);
    return true;
  }
  const HWND owner = GetActiveWindow() != nullptr ? GetActiveWindow() : Application().Handle();
  if (!owner_hook_.Attach(owner)) return false;
  record_.hwndOwner = owner;
  record_.Flags = FlagsOf(options_);
  dialog_ = Open(record_);
  if (dialog_ == nullptr) owner_hook_.Detach();
  return dialog_ != nullptr;
}

HWND TFindDialog::Open(FINDREPLACEA& record) { return ::FindTextA(&record); }

void TFindDialog::CloseDialog() {
  if (Handle() != nullptr) SendMessageA(dialog_, WM_CLOSE, 0, 0);
  Closed();
}

void TFindDialog::Closed() {
  owner_hook_.Detach();
  if (dialog_ != nullptr && Application().DialogHandle() == dialog_) Application().SetDialogHandle(nullptr);
  if (std::exchange(dialog_, nullptr) != nullptr) OnClose(this);
}

void TFindDialog::Notify(DWORD flags) {
  options_ = OptionsOf(flags);
  find_text_ = find_buffer_.data();
  if ((flags & FR_FINDNEXT) != 0) OnFind(this);
}

void TFindDialog::OwnerWndProc(TMessage& message) {
  if (message.Msg != FindMessage() || message.LParam != reinterpret_cast<LPARAM>(&record_)) {
    TWindowSubclass::CallNext(message);
    return;
  }
  const DWORD flags = record_.Flags;
  if ((flags & FR_DIALOGTERM) != 0) {
    Closed();
    return;
  }
  Application().Attempt(this, [&] { Notify(flags); });
}

UINT_PTR CALLBACK TFindDialog::DialogHook(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_INITDIALOG:
      SetPropA(dialog, kSelfProperty, reinterpret_cast<HANDLE>(reinterpret_cast<FINDREPLACEA*>(lparam)->lCustData));
      return TRUE;
    case WM_ACTIVATE:
      // The application's message loop lets the dialog have its keys while it is the active window.
      if (LOWORD(wparam) != WA_INACTIVE) {
        Application().SetDialogHandle(dialog);
      } else if (Application().DialogHandle() == dialog) {
        Application().SetDialogHandle(nullptr);
      }
      return FALSE;
    case WM_COMMAND:
      if (LOWORD(wparam) == pshHelp) {
        if (auto* self = static_cast<TFindDialog*>(GetPropA(dialog, kSelfProperty)); self && self->HelpContext() != 0) {
          Application().Attempt(self, [self] { Application().HelpContext(self->HelpContext()); });
          return TRUE;
        }
      }
      return FALSE;
    case WM_DESTROY:
      RemovePropA(dialog, kSelfProperty);
      return FALSE;
    default:
      return FALSE;
  }
}

void TReplaceDialog::Describe(TClassBuilder<Self>& type) {
  type.Publish("ReplaceText", &Self::ReplaceText, &Self::SetReplaceText).Default("");
  type.Publish("OnReplace", &Self::OnReplace);
}

void TReplaceDialog::SetReplaceText(std::string_view value) {
  Fill(replace_buffer_, replace_text_, value);
  if (Handle() != nullptr) SetDlgItemTextA(Handle(), edt2, replace_text_.c_str());
}

HWND TReplaceDialog::Open(FINDREPLACEA& record) {
  record.lpstrReplaceWith = replace_buffer_.data();
  record.wReplaceWithLen = kTextSize;
  return ::ReplaceTextA(&record);
}

void TReplaceDialog::Notify(DWORD flags) {
  replace_text_ = replace_buffer_.data();
  Base::Notify(flags);
  if ((flags & (FR_REPLACE | FR_REPLACEALL)) != 0) OnReplace(this);
}

}  // namespace vux
