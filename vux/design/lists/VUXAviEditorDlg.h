#pragma once

#include <vux/design/services/VUXEditorDialog.h>

namespace vux {

class TAnimate;
class TVUXImageListItem;

/// Turns the frames of an AVI clip into the images of one strip.
class TVUXFrmcavi : public TVUXEditorDialog {
  VUX_CLASS(TVUXFrmcavi, TVUXEditorDialog);

 public:
  TVUXFrmcavi();

  TAnimate& Animation() const;
  /// The frames, once "Convert" has closed the dialog with OK.
  TVUXImageListItem& Strip() const { return *strip_; }

  /// Opens a clip of the user's choice.
  void LoadClick(TObject* sender);
  void PlayClick(TObject* sender);
  /// Copies each frame of the clip, as the control shows it, into the strip and closes with OK. Without a clip that
  /// has frames there is nothing to convert, and the dialog closes with Cancel.
  void ConvertClick(TObject* sender);

 protected:
  void AfterConstruction() override;

 private:
  TOwned<TVUXImageListItem> strip_;
};

}  // namespace vux
