#include <vux/controls/choices/VUXCheckBox.h>
#include <vux/controls/images/VUXNImage.h>
#include <vux/controls/panels/VUXSimplePanel.h>
#include <vux/core/base/VUXConst.h>
#include <vux/platform/graphics/Artwork.h>
#include <vux/platform/runtime/Random.h>
#include <vux/platform/stock/Dialogs.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/windowing/Application.h>
#include <vux/system/dialogs/VUXDialogForm.h>
#include <vux/system/dialogs/VUXTipDlg.h>

#include <algorithm>

namespace vux {

namespace {

#include <vux/system/dialogs/LightBulb.xpm>

constexpr int kButtonsRight = 417;
constexpr int kTextLeft = 38;
constexpr TColor kPaperColor = ToColor(0xDFFFFF);

int ButtonWidth(const TFont& font) {
  const TScreenCanvas canvas(font);
  return std::max({80, canvas.TextWidth(IDS_TIPNEXT) + 6, canvas.TextWidth(IDS_TIPPREV) + 6});
}

class TTipForm : public TVUXDialogForm {
 public:
  explicit TTipForm(TVUXTipDlg& dialog) : TVUXDialogForm(-11), dialog_(&dialog) {
    ok_button_.SetCancel(true);
    SetActiveControl(&ok_button_);
    next_button_.OnClick = [this](TObject*) { ShowTip(position_ + 1); };
    previous_button_.OnClick = [this](TObject*) { ShowTip(position_ - 1); };
    help_button_.SetVisible(dialog.HelpContext() > 0);
    if (!dialog.CaptionHelp().empty()) help_button_.SetCaption(dialog.CaptionHelp());
    help_button_.OnClick = [context = dialog.HelpContext()](TObject*) { Application().HelpContext(context); };
    SetUpCheckBox(dialog);
    SetUpPaper(dialog.CaptionHeader().empty() ? "Tip..." : dialog.CaptionHeader());
    FitClient(ok_button_, check_box_.Visible() ? check_box_.BoundsRect().bottom + 6 : check_box_.Top());
  }

  bool ShowsAtStart() const { return check_box_.Checked(); }

  std::vector<TControl*> HintedControls() const override {
    return {&ok_button_, &custom_button_, &next_button_, &previous_button_, &help_button_, &check_box_};
  }

 protected:
  void DoShow() override {
    if (history_.empty()) ShowTip(0);
    TVUXDialogForm::DoShow();
  }

 private:
  TRect ButtonAt(int top) const { return Bounds(kButtonsRight - button_width_, top, button_width_, 24); }

  void SetUpCheckBox(const TVUXTipDlg& dialog) {
    check_box_.SetCaption(IDS_SHOWATSTART);
    check_box_.SetAutoSize(true);
    check_box_.SetFlat(dialog.UseXP());
    check_box_.SetChecked(dialog.ShowAtStart());
    check_box_.SetVisible(!dialog.HideShowAtStart());
  }

  void SetUpPaper(std::string_view header) {
    paper_.Bevel().SetStyleOuter(TVUXBevelStyle::bvLowered);
    paper_.Bevel().SetWidthOuter(2);
    paper_.SetColor(kPaperColor);

    auto& bulb = Add<TVUXNImage>(Bounds(5, 7, 30, 40), &paper_);
    bulb.SetBitmap(LoadArtwork(kLightBulb));
    bulb.SetStyle(TVUXBitmapStyle::sbAutosize);
    bulb.TransparentStyle().SetMode(TVUXTransparentMode::tpRestoreBack);
    bulb.TransparentStyle().SetColor(clRed);

    auto& heading = Add<TLabel>(Bounds(kTextLeft, 22, 0, 0), &paper_);
    heading.Font().SetStyle({TFontStyle::fsBold});
    heading.Font().SetHeight(-14);
    heading.SetCaption(header);
    tip_.SetAutoSize(false);
    tip_.SetColor(kPaperColor);
    tip_.Font().SetHeight(-12);
    tip_.SetWordWrap(true);
    for (TLabel* label : {&heading, &tip_}) {
      label->SetShowAccelChar(false);
      label->SetTransparent(true);
    }
  }

  /// The list of tips may change while the dialog is open.
  std::vector<int> UnseenTips() const {
    std::vector<int> unseen;
    for (int index = 0; dialog_ && index < dialog_->TipsCount(); ++index) {
      if (std::ranges::find(history_, index) == history_.end()) unseen.push_back(index);
    }
    return unseen;
  }

  void DrawNewTip() {
    const std::vector<int> unseen = UnseenTips();
    if (unseen.empty()) return;
    const int first = dialog_->FirstHintNumber();
    const bool takes_first = history_.empty() && first >= 0 && first < dialog_->TipsCount();
    history_.push_back(takes_first ? first : unseen[Random(static_cast<int>(unseen.size()))]);
  }

  /// Goes to a place in the history, or with a new tip to the place after its end.
  void ShowTip(int position) {
    if (position == std::ssize(history_)) DrawNewTip();
    if (position >= 0 && position < std::ssize(history_)) {
      position_ = position;
      const int index = history_[position];
      if (dialog_ && index < dialog_->TipsCount()) tip_.SetCaption(dialog_->Tips()[index]);
    }
    previous_button_.SetEnabled(position_ > 0);
    next_button_.SetEnabled(position_ + 1 < std::ssize(history_) || !UnseenTips().empty());
  }

  TWeakRef<TVUXTipDlg> dialog_;
  std::vector<int> history_;  // the indices of the tips that have been shown
  int position_ = 0;
  const int button_width_ = ButtonWidth(Font());
  TVUXButton& ok_button_ = AddOKButton(ButtonAt(9));
  TVUXButton& next_button_ = AddButton(ButtonAt(42), IDS_TIPNEXT);
  TVUXButton& previous_button_ = AddButton(ButtonAt(69), IDS_TIPPREV);
  TVUXButton& custom_button_ = Put(CustomButton(), ButtonAt(104));
  TVUXButton& help_button_ = AddButton(ButtonAt(171), IDS_HELP);
  TVUXCheckBox& check_box_ = Add<TVUXCheckBox>(Bounds(5, 202, 300, 18));
  TVUXSimplePanel& paper_ = Add<TVUXSimplePanel>(Bounds(5, 8, kButtonsRight - button_width_ - 12, 187));
  TLabel& tip_ = Add<TLabel>(Bounds(kTextLeft, 49, paper_.Width() - kTextLeft - 30, 134), &paper_);
};

}  // namespace

void TVUXTipDlg::Describe(TClassBuilder<Self>& type) {
  type.Publish(kDialogProperties);
  type.Publish("CaptionHeader", &Self::CaptionHeader, &Self::SetCaptionHeader).Default("");
  type.Publish("CaptionHelp", &Self::CaptionHelp, &Self::SetCaptionHelp).Default("");
  type.Publish("FirstHintNumber", &Self::FirstHintNumber, &Self::SetFirstHintNumber).Default(-1);
  type.Publish("HelpContext", &Self::HelpContext, &Self::SetHelpContext).Default(0);
  type.Publish("HideShowAtStart", &Self::HideShowAtStart, &Self::SetHideShowAtStart).Default(false);
  type.Publish("Mode", &Self::Mode, &Self::SetMode).Default(TVUXTipsDialogMode::moNormal);
  type.Publish("ShowAtStart", &Self::ShowAtStart, &Self::SetShowAtStart).Default(false);
  type.Publish("Tips", &Self::Tips);
  type.Publish("TipsCount", &Self::TipsCount).Stored(false);
}

TVUXTipDlg::TVUXTipDlg() {
  static constinit bool is_seeded = false;
  if (!std::exchange(is_seeded, true)) Randomize();
}

bool TVUXTipDlg::ExecuteEnh(TForm* form, TVUXTipsDialogMode mode) {
  if (mode == TVUXTipsDialogMode::moStart && !show_at_start_) return false;
  if (tips_.IsEmpty()) {
    MessageDlg(IDS_TIPERROR, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
    return false;
  }
  mode_ = mode;
  const TLifeGuard alive(this);
  const auto dialog = CreateOwned<TTipForm>(nullptr, *this);
  BaseExecute(*dialog, form, "Tips&Tricks " + Application().Title() + "...");
  if (alive && !hide_show_at_start_) show_at_start_ = dialog->ShowsAtStart();
  return false;
}

}  // namespace vux
