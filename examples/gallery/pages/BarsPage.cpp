/*
 * Shows the bars and spin buttons, and echoes what they do in the panel named Status. Describe
 * publishes the handlers by name; the scroll and count handlers pass through Report, while
 * DrawTick paints on the canvas it is given.
 */
#include <examples/gallery/Page.h>
#include <vux/controls/bars/VUXScrollBar.h>
#include <vux/controls/bars/VUXSpinButton.h>
#include <vux/controls/bars/VUXTrackBar.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/Panel.h>

namespace vux::gallery {

class TBarsPage : public TPage {
  VUX_CLASS(TBarsPage, TPage);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TBarsPage() { RegisterClasses<TLabel, TPanel, TVUXScrollBar, TVUXSpinButton, TVUXTrackBar>(); }

 private:
  void Report(const std::string& text) { Get<TPanel>("Status").SetCaption(text); }

  void Scrolled(TObject*, TScrollCode code, int& position) {
    // The end of a scroll is left out, so the panel keeps showing the last movement and its
    // position.
    if (code != TScrollCode::scEndScroll) Report(std::string(EnumName(code)) + " at " + std::to_string(position));
  }

  void Increase(TObject*) { Report("Count: " + std::to_string(++count_)); }
  void Decrease(TObject*) { Report("Count: " + std::to_string(--count_)); }

  void DrawTick(TObject*, TCanvas& canvas, int value, TPoint pos) {
    const std::string text = std::to_string(value);
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    // Going back by half the text width centres the number on the tick: a text 15 pixels wide
    // starts at pos.x - 7.
    canvas.TextOut(pos.x - canvas.TextWidth(text) / 2, pos.y, text);
  }

  int count_ = 0;
};

void TBarsPage::Describe(TClassBuilder<Self>& type) {
  type.Handler("Scrolled", &Self::Scrolled);
  type.Handler("Increase", &Self::Increase);
  type.Handler("Decrease", &Self::Decrease);
  type.Handler("DrawTick", &Self::DrawTick);
}

template TClass PageClass<TBarsPage>();

}  // namespace vux::gallery
