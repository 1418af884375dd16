#pragma once

#include <vux/core/regions/VUXRegionMask.h>
#include <vux/design/images/VUXBitmapRegion.h>
#include <vux/design/services/VUXEditorDialog.h>

#include <span>
#include <vector>

namespace vux {

class TButton;
class TComboBox;
class TImage;
class TLabel;
class TListBox;
class TVUXProgressFill;

/// Builds a window region from a bitmap: the user loads it, picks the colours that are to be transparent, chooses a
/// border style and a colour depth, and builds. After OK the caller takes the result from Mask(). The region routines
/// work on their own too, and show their progress on the dialog's bar.
class TVUXfrmRegionFromBMPdlg : public TVUXEditorDialog {
  VUX_CLASS(TVUXfrmRegionFromBMPdlg, TVUXEditorDialog);

 public:
  TVUXfrmRegionFromBMPdlg();

  TVUXRegionMask& Mask() { return mask_; }

  /// Makes up and down faces for a button as well, with the button's border styles.
  bool ButtonMode() const { return button_mode_; }
  void SetButtonMode(bool value);

  /// Loads a picture and readies a new build.
  void LoadPicture(std::string_view file_name);
  void SetPicture(const TBitmap& picture);
  /// The picture that the region is made of.
  TBitmap& Picture();
  /// Adds the name of a colour to the transparent ones, once.
  void PickColor(TColor color);
  /// Fills the zoom box with the 20 x 20 pixels from (x, y), moved back inside where the picture ends.
  void ZoomAt(int x, int y);
  /// Makes the region and the border pictures; without a transparent colour it says so and changes nothing.
  void BuildRegion();

  /// The first `count` of `colors` are transparent. This reads the bitmap as it is; the second makes it 24 bits a pixel
  /// first. Null when no pixel is left.
  TRegionHandle CreateRgnFromBitmap(const TBitmap& bitmap, std::span<const TColor> colors, int count);
  TRegionHandle CreateRgnFromBitmap2(TBitmap& bitmap, std::span<const TColor> colors, int count);
  /// Paint the outline of a border style (the index in the list) into the bitmap: through its canvas, or through its
  /// rows after making it 24 bits a pixel.
  void PaintRGNBorder2(TBitmap& bitmap, HRGN region, int style);
  void PaintRGNBorder3(TBitmap& bitmap, HRGN region, int style);
  /// Paints an outline in its own colours onto a device context.
  void PaintRGNBorder(HDC dc, HRGN region, int style);

 protected:
  void AfterConstruction() override;

 private:
  static constexpr int kZoomPixels = 20;
  static constexpr int kZoomCell = 4;

  void ShowProgress(int percent);
  std::function<void(int)> RowProgress(int height);
  void TraceOutline(HRGN region, int style, const TVUXOutlineInk& ink,
                    const std::function<void(int x, int y, TColor color)>& paint, bool step_from_half = false);
  void ShowColorUnder(TColor color);
  void ImageMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void ZoomMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void ColorsKeyDown(TObject* sender, WORD& key, TShiftState shift);
  void LoadClick(TObject* sender);
  void ButtonFaces(HRGN region, const TBitmap& picture);

  TVUXRegionMask mask_;
  bool button_mode_ = false;
  int share_ = 100;        // the percent that one phase of a build takes
  int progress_base_ = 0;  // the percent that the phases before the current one took

  TImage* image_ = nullptr;
  TImage* zoom_ = nullptr;
  TListBox* colors_ = nullptr;
  TLabel* under_mouse_ = nullptr;
  TComboBox* border_styles_ = nullptr;
  TComboBox* button_styles_ = nullptr;
  TButton* build_ = nullptr;
  TButton* ok_ = nullptr;
  TVUXProgressFill* progress_ = nullptr;
};

}  // namespace vux
