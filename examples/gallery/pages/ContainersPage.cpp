/*
 * Fills one container with an image strip, a bitmap and three tones, and shows the images in
 * sample sheets under different styles and placements. The lists are shared: the painters read
 * them at every paint, and PlayClick takes its sound from them. Loaded therefore fills them before
 * it adds the samples.
 */
#include <examples/gallery/Page.h>
#include <examples/gallery/SampleSheet.h>
#include <examples/gallery/Tones.h>
#include <vux/core/containers/VUXContainer.h>
#include <vux/platform/stock/Button.h>

namespace vux::gallery {
namespace {

using enum TVUXDrawFlag;

constexpr int kImageSize = 32;
constexpr TColor kMaskColor = clFuchsia;

/// A disc with a hole, through which the background must show.
TBitmap Ring(TSize size, TColor color) {
  TBitmap ring(size);
  TCanvas& canvas = ring.Canvas();
  canvas.FillRect(ring.Rect(), kMaskColor);
  canvas.Brush().SetColor(color);
  canvas.Ellipse(ring.Rect().Inflated(-1, -1));
  canvas.Brush().SetColor(kMaskColor);
  // A third is taken off at every side: a ring of 32 by 32 gets a hole of 32 - 2 * 10 = 12 pixels.
  // The hole has the mask colour, so the ring's own colour must differ from it.
  canvas.Ellipse(ring.Rect().Inflated(-size.cx / 3, -size.cy / 3));
  return ring;
}

void Hatch(TCanvas& canvas, const TRect& rect) {
  canvas.Pen().SetColor(clBtnShadow);
  canvas.Brush().SetColor(clSilver);
  canvas.Brush().SetStyle(TBrushStyle::bsDiagCross);
  canvas.Rectangle(rect);
}

}  // namespace

class TContainersPage : public TPage {
  VUX_CLASS(TContainersPage, TPage);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TContainersPage() { RegisterClasses<TButton, TSampleSheet>(); }

  void Loaded() override {
    Base::Loaded();
    FillLists();
    AddStyles(Get<TSampleSheet>("Styles"));
    AddPlacements(Get<TSampleSheet>("StripPlacements"), lists_.ImageList());
    AddPlacements(Get<TSampleSheet>("BitmapPlacements"), lists_.BitmapList());
  }

 private:
  void FillLists() {
    TVUXImageListItem& strip = lists_.ImageList().AddItem();
    strip.SetWidth(kImageSize);
    strip.SetHeight(kImageSize);
    strip.SetMasked(true);
    for (const TColor color : {clRed, clYellow, clLime}) strip.AddMasked(Ring(strip.ImageSize(), color), kMaskColor);
    lists_.BitmapList().AddItem().SetBitmap(Ring({48, 28}, clAqua));
    // PlayClick uses a button's Tag as the index into this list, so the order counts: Tag 0 plays
    // 523.25 hertz, and the Tags run from 0 to 2.
    for (const double frequency : {523.25, 659.26, 783.99}) LoadChime(lists_.WaveList().AddItem().Wave(), frequency);
  }

  void AddStyles(TSampleSheet& sheet) {
    using enum TVUXImageType;
    using enum TVUXDrawingStyle;
    sheet.AddEach<TVUXDrawingStyle>(
        [this](TCanvas& canvas, TRect rect, auto style) { DrawStrip(canvas, rect, itImage, style, clCream); });
    sheet.Add("itMask", [this](TCanvas& canvas, TRect rect) { DrawStrip(canvas, rect, itMask, dsNormal, clNone); });
  }

  void DrawStrip(TCanvas& canvas, const TRect& rect, TVUXImageType type, TVUXDrawingStyle style, TColor back) {
    const auto strip = CreateOwned<TVUXImageListItem>();
    // Works on a copy, so that the style and colours of one sample do not reach the shared strip
    // or the other samples.
    strip->Assign(lists_.ImageList()[0]);
    strip->SetImageType(type);
    strip->SetDrawingStyle(style);
    strip->SetBkColor(back);
    strip->SetBlendColor(clNavy);
    Hatch(canvas, rect);
    // Equal gaps go before, between and after the images: with three of 32 pixels in a width of
    // 120, (120 - 96) / 4 = 6, so they start at 6, 44 and 82.
    const int gap = (rect.Width() - strip->UsedWidth()) / (strip->Count() + 1);
    const int top = rect.top + (rect.Height() - kImageSize) / 2;
    for (int i = 0; i < strip->Count(); ++i) strip->Draw(canvas, rect.left + gap + i * (kImageSize + gap), top, i);
  }

  static void AddPlacements(TSampleSheet& sheet, const TVUXCustomImageList& list) {
    constexpr std::pair<const char*, TVUXDrawFlags> kPlacements[] = {
        {"Own size", {}},
        {"dsfCenter", {dsfCenter}},
        {"dsfStretch", {dsfStretch}},
        {"Proportional", {dsfStretch, dsfKeepHeight, dsfKeepWidth}},
        {"dsfTile", {dsfTile}},
    };
    for (const auto& placement : kPlacements) {
      // The flags are copied because kPlacements ends with this call; the list is held by
      // reference and has to outlive the sheet's painters.
      sheet.Add(placement.first, [&list, flags = placement.second](TCanvas& canvas, TRect rect) {
        Hatch(canvas, rect);
        // One pixel is left free all round, so the outline drawn by Hatch stays visible.
        list.ClipDraw(canvas, rect.Inflated(-1, -1), flags + dsfClip + dsfTransparent, {}, kMaskColor, 0, 0);
      });
    }
  }

  void PlayClick(TObject* sender) {
    lists_.WaveList()[static_cast<int>(static_cast<TComponent*>(sender)->Tag())].Wave().Play();
  }

  TVUXContainer& lists_ = *Create<TVUXContainer>(this);
};

void TContainersPage::Describe(TClassBuilder<Self>& type) { type.Handler("PlayClick", &Self::PlayClick); }

template TClass PageClass<TContainersPage>();

}  // namespace vux::gallery
