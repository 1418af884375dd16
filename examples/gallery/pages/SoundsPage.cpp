#include <examples/gallery/Page.h>
#include <examples/gallery/Tones.h>
#include <vux/controls/buttons/VUXButton.h>
#include <vux/controls/choices/VUXCheckBox.h>
#include <vux/controls/labels/VUXGlyphLabel.h>
#include <vux/core/containers/VUXContainerCtrl.h>
#include <vux/core/containers/VUXImageListConnector.h>
#include <vux/core/containers/VUXWaveList.h>
#include <vux/core/sound/VUXWaveComp.h>
#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/core/sysinfo/VUXDriveInfo.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/StringList.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/ComboBox.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/Panel.h>

namespace vux::gallery {
namespace {

constexpr int kGlyphSize = 16;
constexpr TColor kMaskColor = clFuchsia;
constexpr std::string_view kSection = "Gallery";
constexpr int kDefaultSize = 1;

enum class TFigure { kDisc, kDiamond, kSquare };
constexpr TFigure kFigures[] = {TFigure::kDisc, TFigure::kDiamond, TFigure::kSquare};

/// A glyph of one figure, on the mask colour.
TBitmap Glyph(TFigure figure, TColor color) {
  constexpr int kEnd = kGlyphSize - 2;
  constexpr int kMiddle = kGlyphSize / 2;
  TBitmap glyph(kGlyphSize, kGlyphSize);
  TCanvas& canvas = glyph.Canvas();
  canvas.FillRect(glyph.Rect(), kMaskColor);
  canvas.Pen().SetColor(clBlack);
  canvas.Brush().SetColor(color);
  switch (figure) {
    case TFigure::kDisc:
      canvas.Ellipse(1, 1, kEnd + 1, kEnd + 1);
      break;
    case TFigure::kDiamond:
      canvas.Polygon({{kMiddle, 1}, {kEnd, kMiddle}, {kMiddle, kEnd}, {1, kMiddle}});
      break;
    case TFigure::kSquare:
      canvas.Rectangle({2, 2, kEnd, kEnd});
      break;
  }
  return glyph;
}

}  // namespace

class TSoundsPage : public TPage {
  VUX_CLASS(TSoundsPage, TPage);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TSoundsPage() {
    RegisterClasses<TButton, TComboBox, TEdit, TLabel, TPanel, TVUXButton, TVUXCheckBox, TVUXGlyphLabel>();
    RegisterClasses<TVUXContainerCtrl, TVUXImageListConnector, TVUXIniCtrl, TVUXWaveComp, TVUXWaveList>();
  }

  void Loaded() override {
    Base::Loaded();
    MakeSounds();
    ShareGlyphs();
    ConnectGlyphs();
    Get<TVUXIniCtrl>("Settings").SetIniFile(IncludeTrailingBackslash(VUXSITempPath()) + "WexolanGallery.ini");
    Get<TComboBox>("SizeCombo").SetItemIndex(kDefaultSize);
    ShowFile();
  }

 private:
  void MakeSounds() {
    auto& waves = Get<TVUXWaveList>("Waves");
    waves.Clear();
    LoadTone(waves.AddItem().Wave(), 440, 880);
    LoadTone(waves.AddItem().Wave(), 880, 440);
    LoadChime(Get<TVUXWaveComp>("Chime").Wave(), 659.26);
  }

  /// Fills the global container's image list, from which two controls draw.
  void ShareGlyphs() {
    TVUXImageList& shared = Get<TVUXContainerCtrl>("Shared").Container().ImageList();
    shared.Clear();
    TVUXImageListItem& strip = shared.AddItem();
    strip.SetWidth(kGlyphSize);
    strip.SetHeight(kGlyphSize);
    strip.SetMasked(true);
    for (const TFigure figure : kFigures) strip.AddMasked(Glyph(figure, clYellow), kMaskColor);
    Get<TVUXButton>("SharedButton").SetImageList(&shared);
    Get<TVUXGlyphLabel>("SharedLabel").SetImageList(&shared);
  }

  /// Hands the controls a platform image list through the connector.
  void ConnectGlyphs() {
    auto& platform_list = *Create<TImageList>(this);
    platform_list.SetWidth(kGlyphSize);
    platform_list.SetHeight(kGlyphSize);
    for (const TFigure figure : kFigures) platform_list.AddMasked(Glyph(figure, clAqua), kMaskColor);
    auto& connector = Get<TVUXImageListConnector>("Connector");
    connector.ImageLists().Add().SetImageList(&platform_list);
    Get<TVUXButton>("ConnectedButton").SetImageList(&connector);
    Get<TVUXGlyphLabel>("ConnectedLabel").SetImageList(&connector);
  }

  void PlayClick(TObject* sender) {
    Get<TVUXWaveList>("Waves")[static_cast<int>(static_cast<TComponent*>(sender)->Tag())].Wave().Play();
  }

  void ChimeClick(TObject*) { Get<TVUXWaveComp>("Chime").Play(); }

  /// Moves both controls of a pair on to the next figure.
  void NextClick(TObject* sender) {
    const bool shared = static_cast<TComponent*>(sender)->Name() == "SharedButton";
    auto& button = Get<TVUXButton>(shared ? "SharedButton" : "ConnectedButton");
    const int next = (button.ImageIndex() + 1) % static_cast<int>(std::size(kFigures));
    button.SetImageIndex(next);
    Get<TVUXGlyphLabel>(shared ? "SharedLabel" : "ConnectedLabel").SetImageIndex(next);
  }

  void SaveClick(TObject*) {
    auto& settings = Get<TVUXIniCtrl>("Settings");
    settings.WriteString(kSection, "Name", Get<TEdit>("NameEdit").Text());
    settings.WriteInteger(kSection, "Size", Get<TComboBox>("SizeCombo").ItemIndex());
    settings.WriteBool(kSection, "Bold", Get<TVUXCheckBox>("BoldCheck").Checked());
    ShowFile();
  }

  void RestoreClick(TObject*) {
    auto& settings = Get<TVUXIniCtrl>("Settings");
    Get<TEdit>("NameEdit").SetText(settings.ReadString(kSection, "Name", ""));
    auto& sizes = Get<TComboBox>("SizeCombo");
    const int size = settings.ReadInteger(kSection, "Size", kDefaultSize);
    sizes.SetItemIndex(size >= 0 && size < sizes.Items().Count() ? size : kDefaultSize);
    Get<TVUXCheckBox>("BoldCheck").SetChecked(settings.ReadBool(kSection, "Bold", false));
  }

  void ShowFile() {
    const std::string name = Get<TVUXIniCtrl>("Settings").GetIniName();
    std::string text = ExtractFileName(name) + ":\n";
    if (FileExists(name)) {
      TStringList lines;
      lines.LoadFromFile(name);
      text += lines.Text();
    } else {
      text += "not written yet";
    }
    Get<TLabel>("FileText").SetCaption(text);
  }
};

void TSoundsPage::Describe(TClassBuilder<Self>& type) {
  type.Handler("PlayClick", &Self::PlayClick);
  type.Handler("ChimeClick", &Self::ChimeClick);
  type.Handler("NextClick", &Self::NextClick);
  type.Handler("SaveClick", &Self::SaveClick);
  type.Handler("RestoreClick", &Self::RestoreClick);
}

template TClass PageClass<TSoundsPage>();

}  // namespace vux::gallery
