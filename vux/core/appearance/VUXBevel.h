#pragma once

#include <vux/core/base/VUXFrameStyles.h>
#include <vux/core/base/VUXObject.h>
#include <vux/core/base/VUXPropertyTypes.h>
#include <vux/platform/graphics/Color.h>
#include <vux/platform/runtime/Types.h>

namespace vux {

class TCanvas;

/// The border of a control: which of four kinds it is, the settings of each kind, and how much room it takes.
class TVUXBevel : public TVUXObject {
  VUX_CLASS(TVUXBevel, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Copies everything but WindowBorder, which describes the owner.
  void Assign(const TPersistent& source) override;
  void Change() override;
  std::string GetSetStr() const override;

  TVUXBevelMode Mode() const { return look_.mode; }
  void SetMode(TVUXBevelMode value);

  /// The plain band inside everything else, in every mode.
  TVUXBorderWidth BorderInnerWidth() const { return look_.inner_band; }
  void SetBorderInnerWidth(TVUXBorderWidth value);
  /// The colour of the plain bands, and of the corners that a shadow leaves free.
  TColor BorderColor() const { return look_.border_color; }
  void SetBorderColor(TColor value) { StoreAndNotify(look_.border_color, value); }

  // bmCustom: an outer line, a plain band and an inner line; or a frame with a drop shadow

  /// Both lines are bvShadow or neither is: taking it from one sets the other to bvNone.
  TVUXBevelStyle StyleInner() const { return look_.style_inner; }
  void SetStyleInner(TVUXBevelStyle value) { SetLineStyle(look_.style_inner, look_.style_outer, value); }
  TVUXBevelStyle StyleOuter() const { return look_.style_outer; }
  void SetStyleOuter(TVUXBevelStyle value) { SetLineStyle(look_.style_outer, look_.style_inner, value); }

  /// With bvShadow, the width of the frame.
  TVUXBevelWidth WidthInner() const { return look_.width_inner; }
  void SetWidthInner(TVUXBevelWidth value);
  /// With bvShadow, the depth of the shadow.
  TVUXBevelWidth WidthOuter() const { return look_.width_outer; }
  void SetWidthOuter(TVUXBevelWidth value);

  /// The plain band between the two lines.
  TVUXBorderWidth BorderWidth() const { return look_.middle_band; }
  void SetBorderWidth(TVUXBorderWidth value);

  /// With bvShadow, the colour of the frame.
  TColor LightColor() const { return look_.light_color; }
  void SetLightColor(TColor value) { StoreAndNotify(look_.light_color, value); }
  TColor ShadowColor() const { return look_.shadow_color; }
  void SetShadowColor(TColor value) { StoreAndNotify(look_.shadow_color, value); }

  // bmStandard

  TVUXBorderStyle StandardStyle() const { return look_.standard_style; }
  /// Notifies only in that mode.
  void SetStandardStyle(TVUXBorderStyle value);

  // bmEdge

  TVUXEdgeStyle EdgeStyle() const { return look_.edge_style; }
  void SetEdgeStyle(TVUXEdgeStyle value) { StoreAndNotify(look_.edge_style, value); }
  TVUXFrameSides BorderSides() const { return look_.sides; }
  void SetBorderSides(TVUXFrameSides value) { StoreAndNotify(look_.sides, value); }

  // bmWindows

  /// Set, without a notification, by an owner whose window draws this border itself. The bevel then takes no room.
  bool WindowBorder() const { return window_border_; }
  void SetWindowBorder(bool value);

  /// For the change handler of such an owner: whether its window has to be made anew, because the mode is bmWindows
  /// or has been since it last asked.
  bool GetRecreateWnd();

  // Room and painting

  /// The pixels that the border takes at the left and the top, and at the right and the bottom.
  int BevelExtend() const { return extend_; }
  int BevelExtendRB() const { return extend_rb_; }
  /// Works BevelExtend out from the settings.
  int GetBevelExtend() const;

  /// What the border leaves of `rect`.
  [[nodiscard]] TRect ClientRect(const TRect& rect) const;

  /// Returns the area inside what it painted. With `transparent` the plain bands and the corners beside a shadow are
  /// left as they are.
  TRect PaintBevel(TCanvas& canvas, const TRect& rect, bool transparent) const;

 private:
  struct TLook {
    TVUXBevelMode mode = TVUXBevelMode::bmCustom;
    TVUXBevelStyle style_inner = TVUXBevelStyle::bvNone;
    TVUXBevelStyle style_outer = TVUXBevelStyle::bvNone;
    TVUXBorderStyle standard_style = TVUXBorderStyle::lsSingleLowered;
    TVUXEdgeStyle edge_style = TVUXEdgeStyle::etEtched;
    TVUXFrameSides sides = TVUXFrameSides::All();
    TVUXBevelWidth width_inner = 1;
    TVUXBevelWidth width_outer = 1;
    TVUXBorderWidth middle_band = 0;
    TVUXBorderWidth inner_band = 0;
    TColor border_color = clBtnFace;
    TColor light_color = clBtnHighlight;
    TColor shadow_color = clBtnShadow;
  };

  bool HasShadow() const;
  void SetLineStyle(TVUXBevelStyle& line, TVUXBevelStyle& other_line, TVUXBevelStyle value);
  void NoteComingMode(TVUXBevelMode mode);
  void UpdateExtents();

  void PaintCustom(TCanvas& canvas, TRect& rect, bool transparent) const;
  void PaintEdge(TCanvas& canvas, TRect& rect) const;
  void PaintBand(TCanvas& canvas, TRect& rect, int width, bool transparent) const;

  TLook look_;
  int extend_ = 0;
  int extend_rb_ = 0;
  bool window_border_ = false;
  bool need_recreate_ = false;
};

}  // namespace vux
