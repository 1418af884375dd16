#include <vux/controls/choices/VUXCheckGroup.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/design/services/VUXEditorSettings.h>
#include <vux/design/services/WexolanAbout.h>
#include <vux/platform/graphics/Artwork.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/PageControl.h>

namespace vux {
namespace {

#include <vux/design/services/AboutCheckGlyphs.xpm>

constexpr std::string_view kLayout =
#include <vux/design/services/WexolanAbout.form.inc>
    ;

constexpr TSize kHeaderSize{375, 238};

TColor Mix(TColor from, TColor to, int step, int steps) {
  const auto channel = [&](int shift) {
    const int a = (from >> shift) & 0xFF;
    const int b = (to >> shift) & 0xFF;
    return (a + (b - a) * step / steps) << shift;
  };
  return static_cast<TColor>(channel(0) | channel(8) | channel(16));
}

/// The picture at the top of the box: the library's name over a dusk of blue, with a few rings of light.
TBitmap DrawHeader() {
  TBitmap picture(kHeaderSize, TPixelFormat::pf24bit);
  TCanvas& canvas = picture.Canvas();
  constexpr TColor kTop = static_cast<TColor>(0x5A2A10);  // BGR, as TColor keeps it
  constexpr TColor kBottom = static_cast<TColor>(0xB08A30);
  for (int y = 0; y < kHeaderSize.cy; ++y) {
    canvas.FillRect(TRect(0, y, kHeaderSize.cx, y + 1), Mix(kTop, kBottom, y, kHeaderSize.cy - 1));
  }
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  for (int ring = 0; ring < 6; ++ring) {
    canvas.Pen().SetColor(Mix(kBottom, clWhite, ring, 8));
    const int radius = 40 + ring * 26;
    canvas.Ellipse(300 - radius, 60 - radius, 300 + radius, 60 + radius);
  }
  canvas.Font().SetName("Arial");
  canvas.Font().SetStyle({TFontStyle::fsBold});
  canvas.Font().SetHeight(-44);
  canvas.Font().SetColor(clWhite);
  canvas.TextOut(22, 120, "Wexolan");
  canvas.Font().SetStyle({});
  canvas.Font().SetHeight(-14);
  canvas.TextOut(26, 172, "Components for Windows");
  canvas.TextOut(26, 192, WEXOLAN_VERSION);
  return picture;
}

}  // namespace

TWexolanAbout::TWexolanAbout() : TVUXEditorDialog(kLayout) {}

void TWexolanAbout::AfterConstruction() {
  Base::AfterConstruction();
  // Picture 0 is the header, picture 1 the glyphs of the settings' check boxes.
  auto& pictures = Get<TVUXBitmapList>("Pictures");
  pictures.AddItem().Bitmap().Assign(DrawHeader());
  pictures.AddItem().Bitmap().Assign(LoadArtwork(kAboutCheckGlyphs));
  FormCreate();
}

TLabel& TWexolanAbout::Description() const { return Get<TLabel>("des"); }
TVUXCheckGroup& TWexolanAbout::EditorSwitches() const { return Get<TVUXCheckGroup>("editorset"); }

void TWexolanAbout::FormCreate() {
  Get<TLabel>("v").SetCaption(WEXOLAN_VERSIONNAME());
  Get<TPageControl>("Pages").SetActivePage(&Get<TTabSheet>("General"));
  Get<TLabel>("c").SetCaption(kOwnerNotice);
  EditorSwitches().SetValue(VUXReadEditorSwitches());
}

void TWexolanAbout::DoClose(TCloseAction& action) {
  Base::DoClose(action);
  FormClose();
}

void TWexolanAbout::FormClose() { VUXWriteEditorSwitches(EditorSwitches().Value()); }

void VUXCPShowAboutDlg(TComponent* owner, std::string_view text) {
  auto about = CreateOwned<TWexolanAbout>(owner);
  about->Description().SetCaption(text);
  about->ShowModal();
}

}  // namespace vux
