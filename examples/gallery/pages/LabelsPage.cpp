#include <examples/gallery/Page.h>
#include <vux/controls/labels/VUXDockLabel.h>
#include <vux/controls/labels/VUXGlyphLabel.h>
#include <vux/controls/labels/VUXGraphicLabel.h>
#include <vux/controls/labels/VUXInformationLabel.h>
#include <vux/controls/labels/VUXLEDLabel.h>
#include <vux/controls/labels/VUXLabel.h>
#include <vux/controls/labels/VUXLabelFill.h>
#include <vux/controls/labels/VUXSimpleLabel.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/Edit.h>

namespace vux::gallery {

class TLabelsPage : public TPage {
  VUX_CLASS(TLabelsPage, TPage);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TLabelsPage() {
    RegisterClasses<TButton, TEdit, TVUXBitmapList, TVUXDockLabel, TVUXGlyphLabel, TVUXGraphicLabel,
                    TVUXInformationLabel, TVUXLabel, TVUXLabelFill, TVUXLEDLabel, TVUXSimpleLabel>();
  }

 protected:
  void AfterConstruction() override {
    Base::AfterConstruction();
    TBitmap ball(16, 16);
    ball.Canvas().FillRect(ball.Rect(), clNavy);
    ball.Canvas().Brush().SetColor(clYellow);
    ball.Canvas().Ellipse(ball.Rect());
    auto& images = Get<TVUXBitmapList>("Images");
    images.AddItem().SetBitmap(ball);
    images.Change();
  }

  /// A dock label lets go of its control when the control's window is destroyed, even when the window is only made
  /// anew. The gallery makes this page's windows anew when it puts the page into its own window, after loading: the
  /// label takes its edit again once the page is shown there.
  void DoShow() override {
    Base::DoShow();
    Get<TVUXDockLabel>("NameLabel").SetFocusControl(&Get<TEdit>("NameEdit"));
  }

 private:
  void LinkClick(TObject*) {
    auto& clicks = Get<TVUXLEDLabel>("Clicks");
    clicks.SetValue(clicks.Value() + 1);
  }

  void MoveClick(TObject*) {
    auto& edit = Get<TEdit>("NameEdit");
    edit.SetLeft(edit.Left() + step_);
    step_ = -step_;
  }

  int step_ = 40;
};

void TLabelsPage::Describe(TClassBuilder<Self>& type) {
  type.Handler("LinkClick", &Self::LinkClick);
  type.Handler("MoveClick", &Self::MoveClick);
}

template TClass PageClass<TLabelsPage>();

}  // namespace vux::gallery
