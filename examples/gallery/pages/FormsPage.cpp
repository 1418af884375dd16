#include <examples/gallery/Page.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/Label.h>
#include <vux/system/containers/VUXAssist.h>
#include <vux/system/containers/VUXAssistPage.h>
#include <vux/system/containers/VUXFormDisplay.h>
#include <vux/system/containers/VUXFormTabControl.h>
#include <vux/system/containers/VUXSplitControls.h>
#include <vux/system/decorators/VUXBack.h>
#include <vux/system/decorators/VUXForm.h>
#include <vux/system/decorators/VUXFormFill.h>
#include <vux/system/decorators/VUXFormShadow.h>
#include <vux/system/decorators/VUXFormStyler.h>

namespace vux::gallery {

class TFormsPage : public TPage {
  VUX_CLASS(TFormsPage, TPage);

 public:
  TFormsPage() { RegisterClasses<TButton, TLabel>(); }

  std::vector<std::string> DialogNames() const override { return {"Gradient", "Tiled"}; }

  void Loaded() override {
    Base::Loaded();
    AddWizard();
    AddHosts();
    AddSplitControls();
  }

 private:
  template <class Type>
  Type& Place(TWinControl& parent, const TRect& bounds) {
    Type& control = *Create<Type>(this);
    control.SetParent(&parent);
    control.SetBoundsRect(bounds);
    return control;
  }

  void AddWizard() {
    auto& wizard = *Create<TVUXAssist>(this);
    wizard.SetAlign(alNone);
    wizard.SetParent(this);
    wizard.SetBoundsRect(Bounds(24, 136, 340, 200));
    const char* texts[] = {"Welcome. The wizard leads through three pages.", "Choose what to install.",
                           "Everything is ready: press Finish."};
    for (const char* text : texts) {
      auto& page = *Create<TVUXAssistPage>(this);
      page.SetAssistControl(&wizard);
      TLabel& label = *Create<TLabel>(this);
      label.SetParent(&page);
      label.SetBounds(16, 16, 300, 16);
      label.SetCaption(text);
    }
    wizard.FirstPage();
  }

  TForm& SampleForm(std::string_view caption, TColor color) {
    TForm& form = *Create<TForm>(this);
    form.SetCaption(caption);
    form.SetColor(color);
    form.SetBounds(0, 0, 160, 140);
    TLabel& label = *Create<TLabel>(&form);
    label.SetParent(&form);
    label.SetBounds(12, 12, 140, 16);
    label.SetCaption(caption);
    return form;
  }

  void AddHosts() {
    AddLabel({392, 136}, "A form display");
    auto& display = Place<TVUXFormDisplay>(*this, Bounds(392, 156, 160, 180));
    display.Execute(&SampleForm("A hosted form", clInfoBk));
    AddLabel({570, 136}, "A tab control of forms");
    auto& tabs = Place<TVUXFormTabControl>(*this, Bounds(570, 156, 168, 180));
    tabs.AddForm(SampleForm("First", clWindow), true);
    tabs.AddForm(SampleForm("Second", clInfoBk), false);
  }

  void AddSplitControls() {
    constexpr int kTop = 408;
    constexpr int kWidth = 168;
    constexpr int kStep = 182;
    AddLabel({24, kTop - 20}, "Two panes");
    Place<TVUX2PaneSplitCtrl>(*this, Bounds(24, kTop, kWidth, 160));
    AddLabel({24 + kStep, kTop - 20}, "Three panes");
    Place<TVUX3PaneSplitCtrl>(*this, Bounds(24 + kStep, kTop, kWidth, 160));
    AddLabel({24 + 2 * kStep, kTop - 20}, "Four panes");
    Place<TVUX4PaneSplitCtrl>(*this, Bounds(24 + 2 * kStep, kTop, kWidth, 160));
    AddLabel({24 + 3 * kStep, kTop - 20}, "Four panes, three bars");
    Place<TVUX4Pane3SplitCtrl>(*this, Bounds(24 + 3 * kStep, kTop, kWidth, 160));
  }

  /// A small form that carries the decorators; `gradient` picks the filler.
  void OpenSample(bool gradient) {
    const auto form = CreateOwned<TForm>(nullptr);
    form->SetCaption(gradient ? "A gradient, a painted caption and a shadow" : "A background and a limited size");
    form->SetPosition(TPosition::poScreenCenter);
    form->SetBounds(0, 0, 420, 260);
    if (gradient) {
      auto& fill = *Create<TVUXFormFill>(form.Get());
      fill.FillObject().Gradient().SetColor(clNavy);
      fill.FillObject().Gradient().SetEndColor(clWhite);
      fill.FillObject().SetStyle(TVUXFillStyle::sfGradient);
      auto& styler = *Create<TVUXFormStyler>(form.Get());
      styler.SetCaption(form->Caption());
      Create<TVUXFormShadow>(form.Get());
    } else {
      Create<TVUXBack>(form.Get());
      auto& enhancer = *Create<TVUXForm>(form.Get());
      enhancer.SetTrackMinValues({300, 200});
      enhancer.SetTrackMaxValues({600, 400});
    }
    TLabel& label = *Create<TLabel>(form.Get());
    label.SetParent(form.Get());
    label.SetBounds(16, 16, 380, 16);
    label.SetCaption(gradient ? "TVUXFormFill, TVUXFormStyler and TVUXFormShadow"
                              : "TVUXBack and TVUXForm (between 300 x 200 and 600 x 400)");
    form->ShowModal();
  }

  void GradientClick(TObject*) { OpenSample(true); }
  void TiledClick(TObject*) { OpenSample(false); }
};

void TFormsPage::Describe(TClassBuilder<Self>& type) {
  type.Handler("GradientClick", &Self::GradientClick);
  type.Handler("TiledClick", &Self::TiledClick);
}

template TClass PageClass<TFormsPage>();

}  // namespace vux::gallery
