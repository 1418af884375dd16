#pragma once

#include <vux/core/appearance/VUXCaption.h>
#include <vux/design/appearance/VUXButtonFace3D.h>
#include <vux/design/services/VUXEditorDialog.h>
#include <vux/platform/graphics/Bitmap.h>

namespace vux {

class TVUXColorComboBox;

/// The pictures of a 3D effect button: the source that the others are made from.
struct TVUX3DPictures {
  TBitmap source;
  TBitmap up;
  TBitmap down;
  TBitmap disabled;
};

/// Makes the pictures of a 3D effect button from a bitmap file or a drawn caption, showing how far it has come.
///
/// Its four colour combos keep custom colours of their own, each loaded from the development environment's list, and
/// they save them back in turn, so that the last one stays.
class TVUX3DEffectEditorDlg : public TVUXEditorDialog {
  VUX_CLASS(TVUX3DEffectEditorDlg, TVUXEditorDialog);

 public:
  /// The colours in the order of the combos.
  enum class TColorRole { kBevel, kDisabled, kLight, kShadow };

  explicit TVUX3DEffectEditorDlg(TVUX3DPictures& pictures);

  TColor Color(TColorRole role) const { return colors_[static_cast<int>(role)]; }
  void SetColor(TColorRole role, TColor value) { colors_[static_cast<int>(role)] = value; }
  /// At most 5.
  int BevelWidth() const { return width_; }
  void SetBevelWidth(int value);

  /// The colour that the last finished run took as transparent.
  TColor TransparentColor() const { return transparent_; }

  /// Makes the pictures from the source, as "Execute" does. False if it was stopped.
  bool Generate();

 protected:
  TVUX3DEffectEditorDlg();
  void AfterConstruction() override;
  void Activate() override;
  void DoClose(TCloseAction& action) override;

 private:
  void LoadPicture();
  void DrawCaption();
  void SourceChosen();
  void ShowPicture();
  TVUXColorComboBox& ComboOf(TColorRole role) const;

  TVUX3DPictures* pictures_ = nullptr;
  TVUXCaption caption_;
  std::array<TColor, 4> colors_{clBlack, clWhite, clWhite, clGray};
  TColor transparent_ = clWhite;
  int width_ = 2;
  bool activated_ = false;
};

}  // namespace vux
