/*
 * Supplies the parts of the panels page that are set in code: a drawn tile for the back panel, the
 * flat look of one panel, and two handlers for the status bar's panels. Describe registers the
 * handlers by name, and Loaded does the rest once the base class has loaded.
 */
#include <examples/gallery/Page.h>
#include <vux/controls/panels/VUXBackPanel.h>
#include <vux/controls/panels/VUXGroupBox.h>
#include <vux/controls/panels/VUXPanelFill.h>
#include <vux/controls/panels/VUXScrollBox.h>
#include <vux/controls/panels/VUXSimplePanel.h>
#include <vux/controls/panels/VUXStaticText.h>
#include <vux/controls/panels/VUXStatusBar.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/Label.h>

namespace vux::gallery {
namespace {

TBitmap DottedTile() {
  TBitmap tile(24, 24);
  TCanvas& canvas = tile.Canvas();
  canvas.FillRect(tile.Rect(), RgbColor(250, 240, 214));
  canvas.Pen().SetStyle(TPenStyle::psClear);
  canvas.Brush().SetColor(RgbColor(240, 212, 160));
  canvas.Ellipse(2, 2, 12, 12);
  // Lies diagonally below the first dot, so that the repeated tile gives staggered rows and not a
  // plain grid.
  canvas.Ellipse(14, 14, 24, 24);
  return tile;
}

}  // namespace

class TPanelsPage : public TPage {
  VUX_CLASS(TPanelsPage, TPage);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TPanelsPage() {
    RegisterClasses<TEdit, TLabel, TVUXBackPanel, TVUXGroupBox, TVUXPanelFill, TVUXScrollBox, TVUXSimplePanel,
                    TVUXStaticText, TVUXStatusBar>();
  }

  void Loaded() override {
    Base::Loaded();
    auto& tiles = *Create<TVUXBitmapList>(this);
    tiles.AddItem().SetBitmap(DottedTile());
    Get<TVUXBackPanel>("Tiled").SetImageList(&tiles);
    Get<TVUXSimplePanel>("FlatPanel").SetFlat(true);
  }

 private:
  void PanelClick(TObject*, int index) {
    // The first panel shows the message whichever panel was clicked, so the bar needs at least one
    // panel.
    Get<TVUXStatusBar>("Sections").Panels()[0].SetText("Panel " + std::to_string(index) + " was clicked");
  }

  void DrawPanel(TObject*, int, TRect rect, TCanvas& canvas) {
    // The rectangle is a copy, so shrinking it stays local. A panel 90 wide keeps 60, and the
    // inset of 2 on each side leaves a bar 56 wide.
    rect.right -= rect.Width() / 3;
    canvas.FillRect(rect.Inflated(-2, -2), clHighlight);
  }
};

void TPanelsPage::Describe(TClassBuilder<Self>& type) {
  type.Handler("PanelClick", &Self::PanelClick);
  type.Handler("DrawPanel", &Self::DrawPanel);
}

template TClass PageClass<TPanelsPage>();

}  // namespace vux::gallery
