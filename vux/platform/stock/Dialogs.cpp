#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/Dialogs.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/MsgDlgParts.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/Screen.h>

#include <algorithm>

namespace vux {
namespace {

using enum TMsgDlgBtn;

constexpr int kMargin = 12;
constexpr int kGap = 6;
constexpr int kIconSize = 32;
constexpr int kLeastWidth = 180;
constexpr int kInputWidth = 260;
constexpr TSize kButtonSize(75, 23);

/// Shows one of the system's icons.
class TSystemIcon : public TGraphicControl {
 public:
  explicit TSystemIcon(HICON icon) : icon_(icon) {}

 protected:
  void Paint() override { DrawIconEx(Canvas().Handle(), 0, 0, icon_, Width(), Height(), 0, nullptr, DI_NORMAL); }

 private:
  HICON icon_;
};

TOwned<TForm> CreateDialogForm(std::string_view caption) {
  TOwned<TForm> form = CreateOwned<TForm>();
  form->SetBorderStyle(TFormBorderStyle::bsDialog);
  form->SetCaption(caption);
  return form;
}

template <class Control>
Control& Add(TForm& form, const TRect& bounds, auto... arguments) {
  Control& control = *Create<Control>(&form, arguments...);
  control.SetBoundsRect(bounds);
  control.SetParent(&form);
  return control;
}

/// Adds a text that wraps at `width`, and returns the part of the form that it takes.
TRect AddText(TForm& form, TPoint corner, int width, std::string_view text) {
  const UINT flags = DT_CALCRECT | DT_EXPANDTABS | DT_NOPREFIX | DT_WORDBREAK;
  const TRect bounds = TScreenCanvas(form.Font()).DrawText(text, {corner, TSize(width, 0)}, flags);
  auto& label = Add<TLabel>(form, bounds);
  label.SetAutoSize(false);
  label.SetShowAccelChar(false);
  label.SetWordWrap(true);
  label.SetCaption(text);
  return bounds;
}

std::optional<TMsgDlgBtn> FirstOf(TMsgDlgButtons buttons, std::initializer_list<TMsgDlgBtn> candidates) {
  for (const TMsgDlgBtn candidate : candidates) {
    if (buttons.Contains(candidate)) return candidate;
  }
  return std::nullopt;
}

/// Centres a row of buttons below the content, which ends at `content_end`, and fits the form round both.
void AddButtonsAndFit(TForm& form, TPoint content_end, TMsgDlgButtons buttons) {
  const int row_width = std::popcount(buttons.Bits()) * (kButtonSize.cx + kGap) - kGap;
  const int width = std::max<int>({kLeastWidth, content_end.x + kMargin, row_width + 2 * kMargin});
  TPoint corner((width - row_width) / 2, content_end.y + kMargin);
  for (const TMsgDlgBtn kind : buttons) {
    auto& button = Add<TButton>(form, {corner, kButtonSize});
    button.SetCaption(kMsgDlgButtons[kind].caption);
    button.SetModalResult(kMsgDlgButtons[kind].result);
    button.SetDefault(kind == FirstOf(buttons, {mbOK, mbYes, mbRetry}));
    button.SetCancel(kind == FirstOf(buttons, {mbCancel, mbNo, mbOK}));
    if (button.Default() && form.ActiveControl() == nullptr) form.SetActiveControl(&button);
    if (kind == mbHelp) button.OnClick = [&form](TObject*) { Application().HelpContext(form.HelpContext()); };
    corner.x += kButtonSize.cx + kGap;
  }
  form.SetClientSize({width, corner.y + kButtonSize.cy + kMargin});
}

TModalResult ShowAt(TForm& form, int x, int y) {
  form.SetPosition(TPosition::poDesigned);
  form.SetLeft(x >= 0 ? x : std::max(0, (Screen().Width() - form.Width()) / 2));
  form.SetTop(y >= 0 ? y : std::max(0, (Screen().Height() - form.Height()) / 2));
  return form.ShowModal();
}

}  // namespace

HICON MsgDlgIcon(TMsgDlgType type) {
  const LPCTSTR kIcons[] = {IDI_WARNING, IDI_ERROR, IDI_INFORMATION, IDI_QUESTION};
  return type == TMsgDlgType::mtCustom ? nullptr : LoadIconA(nullptr, reinterpret_cast<LPCSTR>(kIcons[Ord(type)]));
}

TModalResult MessageDlgPos(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, int help_context, int x,
                           int y) {
  constexpr std::string_view kCaptions[] = {"Warning", "Error", "Information", "Confirm"};
  const bool is_custom = type == TMsgDlgType::mtCustom;

  const TOwned<TForm> form = CreateDialogForm(is_custom ? Application().Title() : std::string(kCaptions[Ord(type)]));
  form->SetHelpContext(help_context);
  TRect content(kMargin, kMargin, kMargin, kMargin);
  if (!is_custom)
    content = Add<TSystemIcon>(*form, Bounds(kMargin, kMargin, kIconSize, kIconSize), MsgDlgIcon(type)).BoundsRect();
  const TPoint text_corner(is_custom ? kMargin : content.right + kMargin, kMargin);
  content = content.Union(AddText(*form, text_corner, Screen().Width() / 2, text));
  AddButtonsAndFit(*form, content.BottomRight(), buttons);
  return ShowAt(*form, x, y);
}

TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, int help_context) {
  return MessageDlgPos(text, type, buttons, help_context, -1, -1);
}

void ShowMessage(std::string_view text) { MessageDlg(text, TMsgDlgType::mtCustom, {mbOK}); }

bool InputQuery(std::string_view caption, std::string_view prompt, std::string& value) {
  const TOwned<TForm> form = CreateDialogForm(caption);
  const TRect prompt_bounds = AddText(*form, {kMargin, kMargin}, kInputWidth, prompt);
  const int width = std::max(kInputWidth, prompt_bounds.Width());
  auto& edit = Add<TEdit>(*form, Bounds(kMargin, prompt_bounds.bottom + kGap, width, kButtonSize.cy));
  edit.SetText(value);
  form->SetActiveControl(&edit);
  AddButtonsAndFit(*form, edit.BoundsRect().BottomRight(), {mbOK, mbCancel});
  if (ShowAt(*form, -1, -1) != mrOk) return false;
  value = edit.Text();
  return true;
}

}  // namespace vux
