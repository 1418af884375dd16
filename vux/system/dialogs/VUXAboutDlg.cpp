#include <vux/controls/labels/VUXSimpleLabel.h>
#include <vux/core/application/VUXApplication.h>
#include <vux/core/base/VUXConst.h>
#include <vux/core/drawing/VUXBitmaps.h>
#include <vux/core/sysinfo/VUXHardwareInfo.h>
#include <vux/core/sysinfo/VUXSystemVersion.h>
#include <vux/core/sysinfo/VUXVersionInfo.h>
#include <vux/core/text/VUXStrings.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/stock/Bevel.h>
#include <vux/platform/stock/Image.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Screen.h>
#include <vux/system/dialogs/VUXAboutDlg.h>
#include <vux/system/dialogs/VUXDialogForm.h>

#include <shellapi.h>

namespace vux {

namespace {

using enum TVUXAboutIconStyle;
using enum TVUXVersionInfoType;

constexpr int kMargin = 6;
constexpr int kBlockGap = 24;
constexpr TSize kButtonSize(75, 25);

int AtScreenResolution(int pixels) { return pixels * Screen().PixelsPerInch() / USER_DEFAULT_SCREEN_DPI; }

/// The icon at twice its size, in a frame with a shadow.
TBitmap FramedIcon(const TIcon& icon) {
  constexpr int kShadow = 6;
  TBitmap face;
  VUXIcon2Bitmap(face, icon, clBtnFace);
  TBitmap picture(2 * icon.Width() + 8, 2 * icon.Height() + 8);
  const TPoint corner(picture.Width() - kShadow, picture.Height() - kShadow);
  TCanvas& canvas = picture.Canvas();
  canvas.FillRect(picture.Rect(), clBtnFace);
  canvas.FillRect({kShadow, kShadow, picture.Width(), picture.Height()}, clGray);
  canvas.StretchDraw({1, 1, corner.x, corner.y}, face);
  canvas.Brush().SetColor(clBlack);
  canvas.FrameRect({0, 0, corner.x + 1, corner.y + 1});
  return picture;
}

struct TSystemSummary {
  std::string captions;
  std::string values;
};

TSystemSummary SummarizeSystem() {
  const auto memory = static_cast<int>(std::min<std::uint64_t>(VUXSIMemTotal() / 1024, INT_MAX));
  if (!VUXSIWindowsNT) {
    return {Format("%s\r%s", IDS_AboutAvailMemory, IDS_AboutSysRes),
            Format("%d KB\r%d%% %s", memory, VUXSIFreeSysRes(), IDS_FREE)};
  }
  return {Format("%s\r%s", IDS_AboutAvailMemory, IDS_AboutPlatform),
          Format("%d KB\r%dx %s %s", memory, VUXSIProcessorCount(), VUXSIProcessorTypeStr(), IDS_AboutCompatible)};
}

}  // namespace

/// Sets its lines one below the other, in a column to the right of the icon.
class TVUXAboutDlg::TAboutForm : public TVUXDialogForm {
 public:
  explicit TAboutForm(const TVUXAboutDlg& dialog) : TVUXDialogForm(-11) {
    AddHead(dialog);
    AddTexts(dialog);
    AddLink(dialog.Jump(), dialog.EMail().empty() ? 6 : 3);
    AddLink(dialog.EMail(), 6);
    Add<TBevel>(Bounds(pen_.x, pen_.y, column_width_, 2)).SetShape(TBevelShape::bsTopLine);
    pen_.y += 9;
    AddSystemSummary();
    AddButtons();
  }

  std::vector<TControl*> HintedControls() const override { return {&ok_button_, &CustomButton(), &image_}; }

 private:
  TVUXSimpleLabel& NewLabel() {
    auto& label = Add<TVUXSimpleLabel>({pen_, TSize()});
    label.SetMultiLine(true);
    label.SetShowAccelChar(false);
    return label;
  }

  /// Moves on below the line, unless `gap` is 0. An empty text takes no room.
  void SetLine(TVUXSimpleLabel& label, std::string_view text, int gap) {
    label.SetVisible(!text.empty());
    if (text.empty()) return;
    const int width = pen_.x + column_width_ > ClientWidth() ? ClientWidth() - kMargin : column_width_;
    label.SetWidth(width);  // at which the text wraps
    label.SetCaption(text);
    label.SetWidth(width);
    if (gap != 0) pen_.y += label.Height() + gap;
  }

  void ShowIcon(const TGraphic& picture, int left) {
    image_.Picture().SetGraphic(&picture);
    image_.SetBounds(left, image_.Top(), picture.Width(), picture.Height());
  }

  /// Opens the column beside the icon, and returns where the head ends at the least.
  int PlaceIcon(TVUXAboutIconStyle style, const TIcon& icon) {
    constexpr int kFullWidth = 440;
    if (style == isNone) {
      SetWidth(340);
      image_.Hide();
      OpenColumn({10, 10}, 10);
      return 60;
    }
    if (style == isStandard) {
      SetWidth(AtScreenResolution(kFullWidth) - 30);
      ShowIcon(icon, 13);
      OpenColumn({60, 12}, 10);
      return 66;
    }
    SetWidth(AtScreenResolution(kFullWidth));
    image_.SetTransparent(true);
    ShowIcon(FramedIcon(icon), 15);
    OpenColumn({image_.BoundsRect().right + 8, 24}, kMargin);
    return image_.BoundsRect().bottom;
  }

  void OpenColumn(TPoint start, int right_margin) {
    pen_ = start;
    column_width_ = ClientWidth() - start.x - right_margin;
  }

  void AddHead(const TVUXAboutDlg& dialog) {
    TIcon icon;
    icon.CopyFromHandle(dialog.ShownIcon());
    image_.SetStretch(true);
    const int least_bottom = PlaceIcon(dialog.IconStyle(), icon);

    TVUXSimpleLabel& name = NewLabel();
    name.Font().SetName(VUX_DEFAULTFONT);
    name.Font().SetStyle({TFontStyle::fsBold});
    name.Font().SetSize(dialog.AppNameSize());
    name.Font3D().SetStyle(TVUXThreeDStyle::tdSunken);
    SetLine(name, dialog.ShownName(), 10);
    pen_.y = std::max<int>(pen_.y, least_bottom);
  }

  void AddTexts(const TVUXAboutDlg& dialog) {
    TVUXSimpleLabel& version = NewLabel();
    version.Font().SetStyle({TFontStyle::fsBold});
    SetLine(version, dialog.ShownVersion(), 4);
    if (!VUXEmpty(dialog.Description())) {
      SetLine(NewLabel(), dialog.Description(), kBlockGap);
    } else if (dialog.UseResInfo()) {
      SetLine(NewLabel(), VUXSIVersionInfo(viDescription), kBlockGap);
    } else {
      pen_.y += kBlockGap;
    }
    SetLine(NewLabel(), dialog.ShownCopyright(), 1);
  }

  /// A missing address still takes its gap.
  void AddLink(std::string_view address, int gap) {
    TVUXSimpleLabel& link = NewLabel();
    link.SetJumpMode(TVUXJumpModes::jmInternet);
    SetLine(link, address, gap);
    if (address.empty()) pen_.y += gap;
  }

  void AddSystemSummary() {
    const TSystemSummary summary = SummarizeSystem();
    column_width_ = AtScreenResolution(150);
    TVUXSimpleLabel& captions = NewLabel();
    SetLine(captions, summary.captions, 0);
    pen_.x += captions.Width();
    TVUXSimpleLabel& values = NewLabel();
    SetLine(values, summary.values, 0);
    pen_.y += std::max(captions.Height(), values.Height()) + kBlockGap;
  }

  void AddButtons() {
    const TRect place({ClientWidth() - kButtonSize.cx - kMargin, pen_.y}, kButtonSize);
    ok_button_.SetBoundsRect(place);
    ok_button_.SetCancel(true);
    SetActiveControl(&ok_button_);
    Put(CustomButton(), place.Moved(-kButtonSize.cx - kMargin, 0));
    SetClientSize({ClientWidth(), place.bottom + kMargin});
  }

  TImage& image_ = Add<TImage>(Bounds(15, 7, 0, 0));
  TVUXButton& ok_button_ = AddOKButton({TPoint(), kButtonSize});
  TPoint pen_;
  int column_width_ = 0;
};

void TVUXAboutDlg::Describe(TClassBuilder<Self>& type) {
  type.Publish(kDialogProperties);
  type.Publish("Appname", &Self::Appname, &Self::SetAppname).Default("");
  type.Publish("AppNameSize", &Self::AppNameSize, &Self::SetAppNameSize).Default(22);
  type.Publish("Copyright", &Self::Copyright, &Self::SetCopyright).Default("");
  type.Publish("Description", &Self::Description, &Self::SetDescription).Default("");
  type.Publish("EMail", &Self::EMail, &Self::SetEMail).Default("");
  type.Publish("IconStyle", &Self::IconStyle, &Self::SetIconStyle).Default(isExtended);
  type.Publish("Jump", &Self::Jump, &Self::SetJump).Default("");
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(TVUXAboutStyle::bsVUX);
  type.Publish("UseDefault", &Self::UseDefault, &Self::SetUseDefault).Default(false);
  type.Publish("UseResInfo", &Self::UseResInfo, &Self::SetUseResInfo).Default(false);
  type.Publish("UseResVersionInfoStyle", &Self::UseResVersionInfoStyle, &Self::SetUseResVersionInfoStyle)
      .Default(TVUXAboutVersionStyle::vsProg);
  type.Publish("Version", &Self::Version, &Self::SetVersion).Default("");
}

bool TVUXAboutDlg::ExecuteEnh(TForm* form) {
  if (style_ == TVUXAboutStyle::bsStandard) {
    // The shell shows what precedes the number sign in its title bar.
    const std::string titles = CaptionTitle().empty() ? ShownName() : CaptionTitle() + '#' + ShownName();
    const HWND owner = form != nullptr ? form->Handle() : nullptr;
    return ShellAboutA(owner, titles.c_str(), ShownCopyright().c_str(), ShownIcon()) != 0;
  }
  const auto about = CreateOwned<TAboutForm>(&Application(), *this);
  BaseExecute(*about, form, IDS_AboutInfo + Application().Title() + "...");
  return true;
}

std::string TVUXAboutDlg::ShownName() const {
  if (!VUXEmpty(appname_)) return appname_;
  return use_res_info_ ? VUXSIVersionInfo(viName) : Application().Title();
}

std::string TVUXAboutDlg::ShownCopyright() const {
  if (!copyright_.empty()) return copyright_;
  if (use_res_info_) return '\r' + VUXSIVersionInfo(viCopyright);
  return use_default_ ? "\rCopyright \xA9 by " + VUXApplication().Company() : "";
}

std::string TVUXAboutDlg::ShownVersion() const {
  constexpr TEnumArray<TVUXAboutVersionStyle, TVUXVersionInfoType> kItems = {viVersion, viFileVersion,
                                                                             viFileVersionFull, viFileVersionBuild};
  if (!version_.empty() || (!use_res_info_ && !use_default_)) return version_;
  return "Version " + (use_res_info_ ? VUXSIVersionInfo(kItems[version_style_]) : VUXApplication().Version());
}

HICON TVUXAboutDlg::ShownIcon() const { return icon_.Empty() ? Application().IconHandle() : icon_.Handle(); }

}  // namespace vux
