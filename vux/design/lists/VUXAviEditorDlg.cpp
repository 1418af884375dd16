/*
 * Plays an AVI clip in an animation control and converts it by copying the control's picture from
 * the screen, frame by frame, into a strip the dialog owns. Loading only sets the control's file
 * name; playing and converting both check that a clip is open. The caller reads the strip after
 * OK, while the dialog still exists.
 */
#include <vux/design/lists/VUXAviEditorDlg.h>

#include <vux/controls/buttons/VUXButton.h>
#include <vux/core/containers/VUXImageListItem.h>
#include <vux/core/drawing/VUXBitmaps.h>
#include <vux/platform/stock/Animate.h>
#include <vux/platform/stock/FileDialogs.h>
#include <vux/platform/windowing/Application.h>
#include <vux/system/decorators/VUXFormStyler.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/lists/VUXAviEditorDlg.form.inc>
    ;

}  // namespace

TVUXFrmcavi::TVUXFrmcavi() : TVUXEditorDialog(kLayout) {}

void TVUXFrmcavi::AfterConstruction() {
  Base::AfterConstruction();
  // Created at once, so Strip() can be dereferenced even before a conversion.
  strip_ = CreateOwned<TVUXImageListItem>();
  Create<TVUXFormStyler>(this)->NCPaint();
  Get<TVUXButton>("Load").OnClick = {this, &Self::LoadClick};
  Get<TVUXButton>("Play").OnClick = {this, &Self::PlayClick};
  Get<TVUXButton>("Convert").OnClick = {this, &Self::ConvertClick};
}

TAnimate& TVUXFrmcavi::Animation() const { return Get<TAnimate>("Ani"); }

void TVUXFrmcavi::LoadClick(TObject*) {
  auto& dialog = Get<TOpenDialog>("OpenDialog");
  dialog.SetTitle("Load AVI");
  dialog.SetFileName("*.avi");
  dialog.SetDefaultExt("avi");
  dialog.SetFilter("AVI Files (*.avi)|*.avi");
  if (dialog.Execute()) Animation().SetFileName(dialog.FileName());
}

void TVUXFrmcavi::PlayClick(TObject*) {
  if (Animation().Open()) Animation().SetActive(true);
}

void TVUXFrmcavi::ConvertClick(TObject*) {
  TAnimate& animation = Animation();
  if (!animation.Open() || animation.FrameCount() < 1) {
    SetModalResult(mrCancel);
    return;
  }
  // Playback would move on by itself while the loop below chooses the frames.
  animation.SetActive(false);
  strip_->SetHeight(animation.FrameHeight());
  strip_->SetWidth(animation.FrameWidth());
  strip_->SetMasked(false);
  // Drops the frames of an earlier conversion, which would otherwise stay in front of the new
  // ones.
  strip_->Clear();
  // Screen coordinates, read once for all frames: the control has to stay visible at this place
  // until the loop ends.
  const TPoint origin = animation.ClientOrigin();
  TBitmap frame;
  // The control counts its frames from 1, so a clip of 10 frames runs from 1 to 10.
  for (int index = 1; index <= animation.FrameCount(); ++index) {
    animation.SetStartFrame(index);
    // The control draws the frame in answer to messages, which must come before the copy.
    Application().ProcessMessages();
    animation.Update();
    VUXBmpFromDesktop(frame, Bounds(origin.x, origin.y, animation.FrameWidth(), animation.FrameHeight()));
    strip_->Add(frame);
  }
  SetModalResult(mrOk);
}

}  // namespace vux
