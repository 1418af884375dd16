#pragma once

#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/core/appearance/VUXBevel.h>
#include <vux/core/appearance/VUXFillObject.h>
#include <vux/core/base/VUXLayoutStyles.h>
#include <vux/platform/graphics/Font.h>

namespace vux {

using TVUXDrawCellEvent = TEvent<void(TObject* sender, TCanvas& canvas, const TRect& rect, int day)>;

/// The look of one kind of cell of a calendar.
class TVUXCalendarCell : public TVUXObject {
  VUX_CLASS(TVUXCalendarCell, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCalendarCell() { ForwardChangesOf(font_, font_3d_, bevel_, fill_object_); }

  void Assign(const TPersistent& source) override;

  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& value) { font_.Assign(value); }
  TVUX3DCaption& Font3D() { return font_3d_; }
  const TVUX3DCaption& Font3D() const { return font_3d_; }
  void SetFont3D(const TVUX3DCaption& value) { font_3d_.Assign(value); }
  TVUXBevel& Bevel() { return bevel_; }
  const TVUXBevel& Bevel() const { return bevel_; }
  void SetBevel(const TVUXBevel& value) { bevel_.Assign(value); }
  TVUXFillObject& FillObject() { return fill_object_; }
  const TVUXFillObject& FillObject() const { return fill_object_; }
  void SetFillObject(const TVUXFillObject& value) { fill_object_.Assign(value); }
  TVUXAlignment Alignment() const { return alignment_; }
  void SetAlignment(TVUXAlignment value) { StoreAndNotify(alignment_, value); }

  /// The cell's text takes the place of the first "d" that does not follow a "/", or else of the last character.
  const std::string& Mask() const { return mask_; }
  void SetMask(std::string_view value) { StoreAndNotify(mask_, value); }
  std::string MakeOutStr(std::string_view text) const;

  /// Paints fill, bevel and the masked text.
  void Paint(TCanvas& canvas, const TRect& rect, std::string_view text, TColor back_color) const;

 private:
  TFont font_;
  TVUX3DCaption font_3d_;
  TVUXBevel bevel_;
  TVUXFillObject fill_object_;
  std::string mask_;
  TVUXAlignment alignment_ = TVUXAlignment::agCenter;
};

}  // namespace vux
