#pragma once

#include <vux/design/services/VUXEditorDialog.h>

namespace vux {

class TVUXImageListItem;

/// Two groups, of which the caller shows one: "Properties", those of one strip, and "BMP2IML, Import Options", how a
/// bitmap is cut into images.
class TVUXFrmprop : public TVUXEditorDialog {
  VUX_CLASS(TVUXFrmprop, TVUXEditorDialog);

 public:
  TVUXFrmprop();

  /// Shows the group of a strip's properties, filled from `strip`.
  void FillProperties(const TVUXImageListItem& strip);
  /// Gives `strip` the properties: pixel format, height, width (a new size empties it), masking, description,
  /// compression and growth.
  void StoreProperties(TVUXImageListItem& strip) const;

  /// Shows the group of the import options, offering the divisors of `bitmap_width`, the first one chosen.
  void ShowImportOptions(int bitmap_width);
  /// The chosen number of images; 0 when there is none to choose.
  int ImportCount() const;
  bool ImportMasked() const;

  /// Takes Width and Height from a bitmap file of the user's choice.
  void DimensionsClick(TObject* sender);

 protected:
  void AfterConstruction() override;
};

}  // namespace vux
