#include <examples/gallery/Page.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/Dialogs.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/PageControl.h>
#include <vux/platform/stock/Panel.h>
#include <vux/platform/stock/ScrollBox.h>
#include <vux/platform/windowing/MenuItem.h>
#include <vux/platform/windowing/PopupMenu.h>

namespace vux::gallery {

class TStockPage : public TPage {
  VUX_CLASS(TStockPage, TPage);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TStockPage() {
    RegisterClasses<TButton, TEdit, TLabel, TMenuItem, TPanel, TPopupMenu, TScrollBox>();
    RegisterClasses<TPageControl, TTabSheet>();
  }

 private:
  void Report(const std::string& text) { Get<TPanel>("Status").SetCaption(text); }

  void AnyClick(TObject* sender) { Report(static_cast<TComponent*>(sender)->Name() + " was clicked."); }

  void MessageClick(TObject*) { ShowMessage("This is ShowMessage."); }

  void QuestionClick(TObject*) {
    using enum TMsgDlgBtn;
    const bool agreed = MessageDlg("Do you like it?", TMsgDlgType::mtConfirmation, {mbYes, mbNo}) == mrYes;
    Report(agreed ? "You do." : "You do not.");
  }

  void InputClick(TObject*) {
    std::string name = Get<TEdit>("NameEdit").Text();
    if (InputQuery("InputQuery", "Your name:", name)) Get<TEdit>("NameEdit").SetText(name);
  }
};

void TStockPage::Describe(TClassBuilder<Self>& type) {
  type.Handler("AnyClick", &Self::AnyClick);
  type.Handler("MessageClick", &Self::MessageClick);
  type.Handler("QuestionClick", &Self::QuestionClick);
  type.Handler("InputClick", &Self::InputClick);
}

template TClass PageClass<TStockPage>();

}  // namespace vux::gallery
