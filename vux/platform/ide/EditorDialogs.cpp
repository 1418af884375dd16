/*
 * Builds two modal dialogs from form text compiled into the program, one for lines of text and one
 * for a picture, and tells whether the user confirmed. They treat the caller's object differently:
 * EditStrings works in the memo and writes back only on OK, while EditPicture changes the picture
 * as soon as a button is used, so cancelling does not undo that.
 */
#include <vux/platform/ide/EditorDialogs.h>

#include <vux/platform/graphics/Picture.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/runtime/Strings.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/FileDialogs.h>
#include <vux/platform/stock/Memo.h>
#include <vux/platform/stock/Panel.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/GraphicControl.h>

#include <algorithm>

namespace vux {
namespace {

// The included file is the initialiser itself, so it may hold nothing but string literals.
constexpr std::string_view kStringsForm =
#include <vux/platform/ide/StringsDialog.form.inc>
    ;
constexpr std::string_view kPictureForm =
#include <vux/platform/ide/PictureDialog.form.inc>
    ;

/// Shows a picture in its centre, shrunk if it does not fit.
class TPictureView : public TGraphicControl {
 public:
  // The view keeps a reference, so the picture must outlive it.
  explicit TPictureView(const TPicture& picture) : picture_(picture) {}

 protected:
  void Paint() override {
    // An empty picture is dealt with first, because the scale below divides by the picture's size.
    if (picture_.Empty()) {
      Canvas().Brush().SetStyle(TBrushStyle::bsClear);
      Canvas().DrawText("(None)", ClientRect(), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      return;
    }
    // The 1.0 in the list keeps small pictures from being enlarged, and the factors 1.0 avoid
    // integer division. A picture of 200 by 100 in a view of 100 by 100 gets min(1, 0.5, 1) = 0.5,
    // so it is drawn 100 by 50 at (0, 25).
    const double scale = std::min({1.0, 1.0 * Width() / picture_.Width(), 1.0 * Height() / picture_.Height()});
    const TSize size(Round(picture_.Width() * scale), Round(picture_.Height() * scale));
    Canvas().StretchDraw({{(Width() - size.cx) / 2, (Height() - size.cy) / 2}, size}, *picture_.Graphic());
  }

 private:
  const TPicture& picture_;
};

TOwned<TForm> LoadDialog(std::string_view text) {
  auto form = CreateOwned<TForm>();
  ReadComponentText(text, *form);
  return form;
}

void LoadPicture(TPicture& picture, std::string_view filter) {
  const auto dialog = CreateOwned<TOpenPictureDialog>();
  dialog->SetFilter(filter);
  if (dialog->Execute()) picture.LoadFromFile(dialog->FileName());
}

void SavePicture(const TPicture& picture) {
  // The picture must not be empty, since its graphic is used at once; the Save button is disabled
  // while it is.
  const bool is_icon = picture.Graphic()->ClassNameIs("TIcon");
  const auto dialog = CreateOwned<TSaveDialog>();
  dialog->SetFilter(is_icon ? kIconFilter : kBitmapFilter);
  dialog->SetDefaultExt(is_icon ? "ico" : "bmp");
  dialog->SetOptions(dialog->Options() + TOpenOption::ofOverwritePrompt);
  if (dialog->Execute()) picture.SaveToFile(dialog->FileName());
}

}  // namespace

bool EditStrings(TStrings& strings, std::string_view title) {
  const auto form = LoadDialog(kStringsForm);
  form->SetCaption(title);
  auto& memo = form->Get<TMemo>("Lines");
  // The memo takes every key, so that Return breaks a line; Escape still cancels.
  memo.OnKeyDown = [&form = *form](TObject*, WORD& key, TShiftState) {
    // Any result but mrOk makes EditStrings return false before it touches the caller's strings.
    if (key == VK_ESCAPE) form.SetModalResult(mrCancel);
  };
  TStrings& lines = memo.Lines();
  lines.SetText(strings.Text());
  if (form->ShowModal() != mrOk) return false;
  strings.SetText(lines.Text());
  return true;
}

bool EditPicture(TPicture& picture, std::string_view filter) {
  const auto form = LoadDialog(kPictureForm);
  // The form owns the view, so the view goes when the form is destroyed at the end of this
  // function.
  auto& view = *Create<TPictureView>(form.Get(), picture);
  view.SetParent(&form->Get<TPanel>("Frame"));
  view.SetAlign(TAlign::alClient);

  // This and the handlers below capture locals by reference. That holds because they run while
  // ShowModal has not yet returned, and the form that keeps the handlers is itself local.
  const auto update = [&] {
    form->Get<TButton>("Save").SetEnabled(!picture.Empty());
    form->Get<TButton>("Clear").SetEnabled(!picture.Empty());
    view.Invalidate();
  };
  form->Get<TButton>("Load").OnClick = [&](TObject*) {
    LoadPicture(picture, filter);
    update();
  };
  form->Get<TButton>("Save").OnClick = [&](TObject*) { SavePicture(picture); };
  form->Get<TButton>("Clear").OnClick = [&](TObject*) {
    picture.SetGraphic(nullptr);
    update();
  };
  // Sets the buttons for the picture the dialog starts with.
  update();
  return form->ShowModal() == mrOk;
}

}  // namespace vux
