#include <vux/controls/buttons/VUXButton.h>
#include <vux/controls/choices/VUXCheckBox.h>
#include <vux/controls/labels/VUXGlyphLabel.h>
#include <vux/controls/panels/VUXBackPanel.h>
#include <vux/controls/panels/VUXSimplePanel.h>
#include <vux/core/base/VUXConst.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/core/drawing/VUXBitmaps.h>
#include <vux/core/windows/VUXPlacement.h>
#include <vux/platform/stock/MsgDlgParts.h>
#include <vux/platform/windowing/Screen.h>
#include <vux/system/decorators/VUXFormStyler.h>
#include <vux/system/dialogs/VUXMessageBoxDlg.h>
#include <vux/system/dialogs/VUXMessageForm.h>

#include <bit>

namespace vux {

namespace {

constexpr int kMargin = 5;
constexpr int kButtonWidth = 75;
constexpr int kButtonPitch = kButtonWidth + kMargin;
constexpr int kRowHeight = 40;
constexpr int kShowAgainTop = 35;
constexpr int kShowAgainHeight = 20;

/// What a text as wide as the screen leaves free for the icon and the frame.
constexpr int kRoomBesideText = 100;

/// What BoxWidth and BoxHeight leave out.
constexpr TSize kBoxFrame(4, 20);

constexpr TMsgDlgButtons kWithoutButton = {TMsgDlgBtn::mbNoToAll, TMsgDlgBtn::mbYesToAll};

int CountOf(TMsgDlgButtons buttons) { return std::popcount(buttons.Bits()); }

/// How much more a dialog's frame takes than the classic three pixels a side, for which the margins are made.
TSize FrameExcess(const TForm& form) {
  constexpr int kClassicFrame = 6;
  const int across = form.Width() - form.ClientWidth();
  const int down = form.Height() - form.ClientHeight() - GetSystemMetrics(SM_CYCAPTION);
  return {std::max(across - kClassicFrame, 0), std::max(down - kClassicFrame, 0)};
}

int BoxExtent(int setting, int frame, int natural) {
  return setting > 0 ? std::min(setting, INT16_MAX - frame) + frame : natural;
}

}  // namespace

TVUXMessageForm::TVUXMessageForm(TVUXMessageBoxDlg& settings) : settings_(&settings) {
  SetBorderStyle(TFormBorderStyle::bsDialog);
  SetScaled(false);
  SetColor(settings.Color());
  SetShowHint(settings.ShowHints());
}

template <class Control>
Control& TVUXMessageForm::Add(TWinControl& parent) {
  Control& control = *Create<Control>(this);
  control.SetParent(&parent);
  return control;
}

void TVUXMessageForm::Build(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, int default_button) {
  TWinControl& back = AddBackground();
  TVUXGlyphLabel& message = AddMessage(back, text, type);
  const TMsgDlgButtons shown = buttons - kWithoutButton;
  const int row_height = (buttons.IsEmpty() ? 0 : kRowHeight) + (settings_->ShowAgainBox() ? kShowAgainHeight : 0);
  const int height = GetSystemMetrics(SM_CYCAPTION) + message.Height() + kMargin + row_height;
  int width = std::max(message.Width(), CountOf(shown) * kButtonPitch) + 2 * kMargin;
  message.SetAutoSize(false);
  message.SetAlign(alClient);

  TWinControl* row = buttons.IsEmpty() ? nullptr : &AddButtonRow(back, row_height);
  if (row != nullptr && settings_->ShowAgainBox()) width = std::max(width, AddShowAgainBox(*row).Width() + 3);

  width = BoxExtent(settings_->BoxWidth(), kBoxFrame.cx, width);
  const TSize excess = FrameExcess(*this);
  SetSize(width + excess.cx, BoxExtent(settings_->BoxHeight(), kBoxFrame.cy, height) + excess.cy);
  if (row != nullptr) AddButtons(*row, shown, width, default_button);
}

TWinControl& TVUXMessageForm::AddBackground() {
  auto& back = Add<TVUXBackPanel>(*this);
  back.SetParentColor(true);
  back.SetAlign(alClient);
  back.SetImageList(settings_->ImageList());
  back.SetListIndex(settings_->ListIndex());
  back.SetImageIndex(settings_->ImageIndex());
  return back;
}

/// The label comes in its natural size.
TVUXGlyphLabel& TVUXMessageForm::AddMessage(TWinControl& back, std::string_view text, TMsgDlgType type) {
  auto& label = Add<TVUXGlyphLabel>(back);
  label.SetAutoSize(false);
  label.SetWidth(Screen().Width() - kRoomBesideText);
  label.SetFont(settings_->MessageFont());
  label.SetFont3D(settings_->MessageFont3D());
  label.SetAlignment(settings_->MessageAlignment());
  label.SetMultiLine(true);
  label.SetShowAccelChar(false);
  label.SetCaption(text);
  SetHintOf(label, 0);
  SetGlyph(label, type);
  label.SetAutoSize(true);
  return label;
}

void TVUXMessageForm::SetGlyph(TVUXGlyphLabel& label, TMsgDlgType type) {
  if (settings_->CustomGlyph()) {
    label.SetImageList(settings_->CustomGlyphImageList());
    label.SetListIndex(settings_->CustomGlyphListIndex());
    label.SetImageIndex(settings_->CustomGlyphImageIndex());
  } else if (const HICON system_icon = MsgDlgIcon(type)) {
    TIcon icon;
    icon.CopyFromHandle(system_icon);
    auto* list = Create<TVUXBitmapList>(this);
    VUXIcon2Bitmap(list->AddItem().Bitmap(), icon, Color());
    label.SetImageList(list);
  }
}

TWinControl& TVUXMessageForm::AddButtonRow(TWinControl& back, int height) {
  auto& row = *Create<TVUXSimplePanel>(this);
  row.SetParentColor(true);
  row.SetTransparent(true);
  row.SetHeight(height);
  row.SetAlign(alBottom);
  row.SetParent(&back);
  return row;
}

TControl& TVUXMessageForm::AddShowAgainBox(TWinControl& row) {
  auto& box = Add<TVUXCheckBox>(row);
  box.SetTop(kShowAgainTop);
  box.SetTransparent(true);
  box.SetCaption(IDS_DONTSHOWAGAIN);
  box.SetAutoSize(true);
  box.SetChecked(!settings_->ShowAgain());
  box.OnClick = {this, &TVUXMessageForm::ShowAgainClick};
  return box;
}

void TVUXMessageForm::AddButtons(TWinControl& row, TMsgDlgButtons buttons, int width, int default_button) {
  const TStrings& titles = settings_->ButtonTitles();
  const int left = (width - CountOf(buttons) * kButtonPitch) / 2;
  for (int position = 0; const TMsgDlgBtn kind : buttons) {
    auto& button = Add<TVUXButton>(row);
    button.SetBounds(left + position * kButtonPitch, kMargin, kButtonWidth, button.Height());
    button.SetCaption(position < titles.Count() ? titles[position] : std::string(kMsgDlgButtons[kind].caption));
    button.SetModalResult(kMsgDlgButtons[kind].result);
    button.SetFont(settings_->ButtonFont());
    button.SetColor(clBtnFace);
    button.SetStyle(settings_->ButtonStyle());
    button.SetDefault(position == default_button);
    if (button.Default()) SetActiveControl(&button);
    if (kind == TMsgDlgBtn::mbHelp) button.OnClick = {this, &TVUXMessageForm::HelpClick};
    SetHintOf(button, ++position);
  }
}

void TVUXMessageForm::SetHintOf(TControl& control, int line) const {
  if (line < settings_->Hints().Count()) control.SetHint(settings_->Hints()[line]);
}

void TVUXMessageForm::Place(int x, int y) {
  TRect area = VUXDlgGetTargetRect(settings_->IsDesigning() ? TVUXDlgPosRel::brScreen : settings_->RelatePos());
  if (settings_->Position() == TVUXDlgPosition::bpCustom) {
    area.left += std::clamp<int>(settings_->BoxLeft(), INT16_MIN, INT16_MAX);
    area.top += std::clamp<int>(settings_->BoxTop(), INT16_MIN, INT16_MAX);
  }
  VUXPositionWindow(Handle(), area, settings_->Position());
  SetBounds(x >= 0 ? x : Left(), y >= 0 ? y : Top(), Width(), Height());
  if (settings_->CaptionFill()) AddStyler();
}

void TVUXMessageForm::AddStyler() {
  TVUXFormStyler& styler = *Create<TVUXFormStyler>(this);
  styler.SetColors(static_cast<std::uint8_t>(settings_->Colors()));
  styler.SetFont(settings_->CaptionFont());
  styler.SetFont3D(settings_->CaptionFont3D());
  styler.SetAlignment(settings_->CaptionAlignment());
  styler.Init();
}

void TVUXMessageForm::ShowAgainClick(TObject* sender) {
  if (settings_) settings_->SetShowAgain(!static_cast<const TVUXCheckBox*>(sender)->Checked());
}

void TVUXMessageForm::HelpClick(TObject* sender) {
  if (settings_) settings_->OnHelpClick(sender);
}

}  // namespace vux
