#include <examples/gallery/Page.h>
#include <vux/controls/choices/VUXCheckBox.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/Memo.h>
#include <vux/system/containers/VUXAssist.h>
#include <vux/system/containers/VUXAssistPage.h>
#include <vux/system/containers/VUXFormDisplay.h>
#include <vux/system/containers/VUXFormTabControl.h>
#include <vux/system/containers/VUXSplitControls.h>
#include <vux/system/containers/VUXSplitPane.h>
#include <vux/system/decorators/VUXBack.h>
#include <vux/system/decorators/VUXForm.h>
#include <vux/system/decorators/VUXFormFill.h>
#include <vux/system/decorators/VUXFormShadow.h>
#include <vux/system/decorators/VUXFormStyler.h>

#include <array>

namespace vux::gallery {
namespace {

/// Roof tiles: rows of rounded tiles, each row offset by half a tile. The picture repeats without a seam.
TBitmap RoofTile() {
  constexpr int kSize = 32;
  constexpr int kTile = kSize / 2;
  TBitmap tile(kSize, kSize);
  TCanvas& canvas = tile.Canvas();
  canvas.FillRect(tile.Rect(), RgbColor(244, 228, 212));
  canvas.Pen().SetColor(RgbColor(218, 188, 164));
  for (int row = 0; row < 2; ++row) {
    const int top = row * kTile;
    canvas.Brush().SetColor(row == 0 ? RgbColor(248, 234, 220) : RgbColor(242, 224, 206));
    for (int left = row * kTile / 2 - kTile; left < kSize; left += kTile) {
      canvas.Chord({left, top - kTile, left + kTile, top + kTile}, {left, top}, {left + kTile, top});
    }
  }
  return tile;
}

}  // namespace

/// A form that a caption painter, a background gradient and a shadow decorate.
class TCaptionSample : public TForm {
  VUX_CLASS(TCaptionSample, TForm);

 public:
  TCaptionSample() { RegisterClasses<TButton, TLabel, TVUXFormFill, TVUXFormStyler, TVUXFormShadow>(); }
};

/// A form with a tiled picture behind it, whose size, moves and dropped files a form enhancer looks after.
class TPictureSample : public TForm {
  VUX_CLASS(TPictureSample, TForm);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TPictureSample() { RegisterClasses<TButton, TLabel, TVUXBitmapList, TVUXBack, TVUXForm>(); }

  void Loaded() override {
    Base::Loaded();
    Get<TVUXBitmapList>("Tiles").AddItem().SetBitmap(RoofTile());
  }

 private:
  void Sized(TObject*, WORD width, WORD height, WORD) {
    Get<TLabel>("SizeLabel")
        .SetCaption("The form's client area is " + std::to_string(width) + " x " + std::to_string(height) + " pixels.");
  }

  void FilesDropped(TObject*, int file_count, int x, int y, TStrings& files) {
    std::string text = std::to_string(file_count) + (file_count == 1 ? " file" : " files") + " dropped at " +
                       std::to_string(x) + ", " + std::to_string(y) + ":";
    for (int index = 0; index < files.Count(); ++index) text += ' ' + ExtractFileName(files[index]);
    Get<TLabel>("DropLabel").SetCaption(text);
  }
};

void TPictureSample::Describe(TClassBuilder<Self>& type) {
  type.Handler("Sized", &Self::Sized);
  type.Handler("FilesDropped", &Self::FilesDropped);
}

/// The form that the page's form display shows.
class THostedSample : public TForm {
  VUX_CLASS(THostedSample, TForm);
  static void Describe(TClassBuilder<Self>& type);

 public:
  THostedSample() { RegisterClasses<TButton, TLabel, TVUXFormFill>(); }

 protected:
  /// The filler hooks a window, and a form that moves into a host is given new ones: the filler hooks each again.
  void CreateWnd() override {
    Base::CreateWnd();
    if (!IsLoading()) Get<TVUXFormFill>("Fill").Init();
  }

 private:
  void ColourClick(TObject*) {
    static constexpr std::array<std::pair<TColor, TColor>, 3> kColours = {
        {{RgbColor(255, 255, 204), RgbColor(0, 204, 102)},
         {RgbColor(255, 240, 200), RgbColor(200, 96, 32)},
         {RgbColor(232, 224, 255), RgbColor(72, 64, 160)}}};
    TVUXGradient& gradient = Get<TVUXFormFill>("Fill").FillObject().Gradient();
    colour_ = (colour_ + 1) % std::ssize(kColours);
    gradient.SetColor(kColours[colour_].first);
    gradient.SetEndColor(kColours[colour_].second);
  }

  int colour_ = 0;  // the colours of the text form
};

void THostedSample::Describe(TClassBuilder<Self>& type) { type.Handler("ColourClick", &Self::ColourClick); }

/// The first form on the page's tab control.
class TNotesSample : public TForm {
  VUX_CLASS(TNotesSample, TForm);

 public:
  TNotesSample() { RegisterClasses<TMemo>(); }
};

/// The second form on the page's tab control.
class TOptionsSample : public TForm {
  VUX_CLASS(TOptionsSample, TForm);

 public:
  TOptionsSample() { RegisterClasses<TVUXCheckBox>(); }
};

class TFormsPage : public TPage {
  VUX_CLASS(TFormsPage, TPage);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TFormsPage() {
    RegisterClasses<TButton, TLabel, TVUXAssist, TVUXAssistPage, TVUXCheckBox, TVUXFormDisplay, TVUXFormTabControl>();
  }

  std::vector<std::string> DialogNames() const override { return {"Caption", "Picture"}; }

  void Loaded() override {
    Base::Loaded();
    Get<TVUXFormDisplay>("Display").ExecuteEnh(TClass::Of<THostedSample>());
    auto& tabs = Get<TVUXFormTabControl>("Tabs");
    tabs.AddFormClass(TClass::Of<TNotesSample>(), true);
    tabs.AddFormClass(TClass::Of<TOptionsSample>(), false);
    AddSplitControls();
  }

 private:
  template <class Sample>
  static void Open() {
    CreateOwned<Sample>(nullptr)->ShowModal();
  }

  void CaptionClick(TObject*) { Open<TCaptionSample>(); }
  void PictureClick(TObject*) { Open<TPictureSample>(); }

  TVUXAssist& Wizard() { return Get<TVUXAssist>("Wizard"); }

  void WizardChange(TObject*) {
    const int step = Wizard().ActivePage()->PageIndex() + 1;
    Get<TLabel>("WizardStatus")
        .SetCaption("Step " + std::to_string(step) + " of " + std::to_string(Wizard().PageCount()));
  }

  void PartsChange(TObject*) { Wizard().VerifyNext(); }

  void PartsCompleted(TObject*, bool& cancel) {
    cancel = !Get<TVUXCheckBox>("GridCheck").Checked() && !Get<TVUXCheckBox>("RulersCheck").Checked() &&
             !Get<TVUXCheckBox>("GuidesCheck").Checked();
  }

  void WizardCompleted(TObject*, bool&) {
    Get<TLabel>("WizardStatus").SetCaption("The drawing is set up. Close starts again.");
  }

  void WizardCancel(TObject*) {
    Wizard().SetFinished(false);
    Wizard().FirstPage();
  }

  template <class Split>
  Split& AddSplit(int column, std::string_view caption) {
    constexpr int kTop = 412;
    constexpr int kStep = 182;
    constexpr TSize kSize(168, 156);
    const int left = 24 + column * kStep;
    AddLabel({left, kTop - 20}, caption);
    auto& split = *Create<Split>(this);
    split.SetParent(this);
    split.SetBoundsRect({TPoint(left, kTop), kSize});
    split.SplitterMain().SetPosition(kSize.cx / 2 - 2);
    split.OnSplitChange = [this](TObject*, TVUXCustomSplitter* splitter) {
      Get<TLabel>("SplitStatus")
          .SetCaption("The bar that moved last is at " + std::to_string(splitter->Position()) + " pixels.");
    };
    static constexpr std::array kShades = {RgbColor(255, 248, 220), RgbColor(228, 240, 255), RgbColor(232, 248, 228),
                                           RgbColor(248, 232, 244)};
    const std::array infos = {&split.Pane1(), &split.Pane2(), &split.Pane3(), &split.Pane4()};
    for (int index = 0; index < split.PaneCount(); ++index) {
      infos[index]->SetColor(kShades[index]);
      TLabel& label = *Create<TLabel>(this);
      label.SetParent(split.GetPane(index));
      label.SetBounds(6, 5, 0, 0);
      label.SetCaption(std::to_string(index + 1));
    }
    return split;
  }

  void AddSplitControls() {
    AddSplit<TVUX2PaneSplitCtrl>(0, "Two panes");
    AddSplit<TVUX3PaneSplitCtrl>(1, "Three panes").Splitter2().SetPosition(76);
    AddSplit<TVUX4PaneSplitCtrl>(2, "Four panes").Splitter2().SetPosition(76);
    auto& three_bars = AddSplit<TVUX4Pane3SplitCtrl>(3, "Four panes, three bars");
    three_bars.Splitter2().SetPosition(56);
    three_bars.Splitter3().SetPosition(96);
  }
};

void TFormsPage::Describe(TClassBuilder<Self>& type) {
  type.Handler("CaptionClick", &Self::CaptionClick);
  type.Handler("PictureClick", &Self::PictureClick);
  type.Handler("WizardChange", &Self::WizardChange);
  type.Handler("PartsChange", &Self::PartsChange);
  type.Handler("PartsCompleted", &Self::PartsCompleted);
  type.Handler("WizardCompleted", &Self::WizardCompleted);
  type.Handler("WizardCancel", &Self::WizardCancel);
}

template TClass PageClass<TFormsPage>();

}  // namespace vux::gallery
