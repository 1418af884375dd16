#include <examples/gallery/Page.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/Label.h>
#include <vux/system/dialogs/VUXAboutDlg.h>
#include <vux/system/dialogs/VUXBrowseDlg.h>
#include <vux/system/dialogs/VUXDirDlg.h>
#include <vux/system/dialogs/VUXMessageBoxDlg.h>
#include <vux/system/dialogs/VUXMessages.h>
#include <vux/system/dialogs/VUXTipDlg.h>
#include <vux/system/dialogs/VUXWindowListDlg.h>

namespace vux::gallery {

class TDialogsPage : public TPage {
  VUX_CLASS(TDialogsPage, TPage);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TDialogsPage() {
    RegisterClasses<TButton, TLabel, TVUXAboutDlg, TVUXBrowseDlg, TVUXDirDlg, TVUXMessageBoxDlg, TVUXTipDlg,
                    TVUXWindowListDlg>();
  }

  std::vector<std::string> DialogNames() const override {
    return {"Message", "Question", "Browser", "Directory", "About", "Tips", "Windows"};
  }

 private:
  void Report(const std::string& outcome) { Get<TLabel>("Status").SetCaption(outcome); }

  void MessageClick(TObject*) {
    Get<TVUXMessageBoxDlg>("Messages").SetShowAgainBox(false);
    VUXMessageDlg("The export is 100% complete.", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
  }

  void QuestionClick(TObject*) {
    Get<TVUXMessageBoxDlg>("Messages").SetShowAgainBox(true);
    const int answer = VUXMessageBox("The drawing has changed.\rDo you want to save it?", "Close the drawing",
                                     MB_YESNOCANCEL | MB_ICONQUESTION);
    Report(answer == IDYES ? "You said yes." : "You did not say yes.");
  }

  void BrowserClick(TObject*) {
    auto& browser = Get<TVUXBrowseDlg>("Browser");
    Report(browser.Execute() ? "You chose " + browser.SelectedFolder() : "No folder was chosen.");
  }

  void DirectoryClick(TObject*) {
    auto& dialog = Get<TVUXDirDlg>("Directory");
    Report(dialog.Execute() ? "You chose " + dialog.Path() : "No directory was chosen.");
  }

  void AboutClick(TObject*) { Get<TVUXAboutDlg>("AboutBox").Execute(); }
  void TipsClick(TObject*) { Get<TVUXTipDlg>("Tips").Execute(); }

  void WindowsClick(TObject*) {
    auto& dialog = Get<TVUXWindowListDlg>("Windows");
    Report(dialog.Execute() ? "You chose " + dialog.SelectedForm()->Caption() : "No window was chosen.");
  }
};

void TDialogsPage::Describe(TClassBuilder<Self>& type) {
  type.Handler("MessageClick", &Self::MessageClick);
  type.Handler("QuestionClick", &Self::QuestionClick);
  type.Handler("BrowserClick", &Self::BrowserClick);
  type.Handler("DirectoryClick", &Self::DirectoryClick);
  type.Handler("AboutClick", &Self::AboutClick);
  type.Handler("TipsClick", &Self::TipsClick);
  type.Handler("WindowsClick", &Self::WindowsClick);
}

template TClass PageClass<TDialogsPage>();

}  // namespace vux::gallery
