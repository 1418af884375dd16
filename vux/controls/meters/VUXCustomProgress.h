#pragma once

#include <vux/controls/meters/VUXBaseMeter.h>
#include <vux/core/appearance/VUXSmallBar.h>

namespace vux {

/// A solid bar, segments, segments that OnGetColor colours, a bar that OnPaint draws, or that of the visual style.
VUX_ENUM(TVUXProgressStyle, pgBar, pgSmallBar, pgSmallBarColor, pgOwnerDraw, pgXPBar);

/// `dest` is the bar, `not_dest` the rest, and `rect` both together.
using TVUXProgressPaintEvent =
    TEvent<void(TObject* sender, TCanvas& canvas, const TRect& dest, const TRect& not_dest, const TRect& rect)>;

/// The segments are numbered from 0.
using TVUXProgressColorEvent = TEvent<void(TObject* sender, std::uint8_t nr, TColor& color)>;

/// A meter with a bar of plain colours. It declares its properties and events.
class TVUXCustomProgress : public TVUXBaseMeter {
  VUX_CLASS(TVUXCustomProgress, TVUXBaseMeter);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomProgress() { ForwardChangesOf(small_bar_); }

  /// Choosing segments also sets Delta to half a segment. With CtlXP the visual style's bar is drawn in any case.
  TVUXProgressStyle Style() const { return style_; }
  void SetStyle(TVUXProgressStyle value);

  /// The colour and the frame of pgBar.
  TColor BarColor() const { return bar_color_; }
  void SetBarColor(TColor value);
  TVUXBorderStyle Bar3D() const { return bar_3d_; }
  void SetBar3D(TVUXBorderStyle value);

  TVUXSmallBar& SmallBar() { return small_bar_; }
  const TVUXSmallBar& SmallBar() const { return small_bar_; }
  void SetSmallBar(const TVUXSmallBar& value) { small_bar_.Assign(value); }

  TVUXProgressPaintEvent OnPaint;
  TVUXProgressColorEvent OnGetColor;

 protected:
  bool ControlSupportsXP() const override { return true; }
  bool CorrectBounds() override;
  void DrawBar(TCanvas& canvas, const TAreas& areas) override;

 private:
  bool HasSegments() const;
  TVUXProgressStyle DrawnStyle() const;
  int Gap() const { return IsVertical() ? small_bar_.VSpace() : small_bar_.HSpace(); }
  int SegmentLength(TSize inside) const;
  TRect SegmentRect(const TRect& client, int index, int length) const;
  void DrawSegments(TCanvas& canvas, const TAreas& areas);

  TVUXSmallBar small_bar_;
  TColor bar_color_ = clNavy;
  TVUXBorderStyle bar_3d_ = TVUXBorderStyle::lsNone;
  TVUXProgressStyle style_ = TVUXProgressStyle::pgSmallBar;
};

}  // namespace vux
