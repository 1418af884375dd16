#pragma once

#include <vux/controls/panels/VUXCustomBevelPanel.h>
#include <vux/platform/graphics/Bitmap.h>

#include <optional>

namespace vux {

/// A panel that can keep a back bitmap of its own, for itself and its transparent children: its picture, tiled, or
/// while it is transparent and passes BackFX, a snapshot of what lies behind it. It declares "QuickDraw".
class TVUXCustomParentPanel : public TVUXCustomBevelPanel {
  VUX_CLASS(TVUXCustomParentPanel, TVUXCustomBevelPanel);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Copies from the own bitmap without realizing a palette first.
  bool QuickDraw() const { return quick_draw_; }
  void SetQuickDraw(bool value) { quick_draw_ = value; }

  void SetTransparent(bool value) override;

  /// Also rebuilds the own bitmap.
  void GetChange(TObject* sender) override;

  bool CheckOptimized() const override { return BackBitmapCheck(); }
  bool BackBitmapCheck() const override;
  TBitmap* BackBitmap() override;
  TPoint BackMapPoint(TPoint point) const override;
  bool BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint src) override;
  HPALETTE BackBitmapPalette() override;

  HPALETTE GetPalette() override;
  void Loaded() override;

 protected:
  void Dispatch(TMessage& message) override;
  void GetIMLChange(TObject* sender) override;
  void DoForwardBackFX() override;

  bool GetEmpty() const override;
  void Paint() override;
  void FillControl() override;

  /// Builds or drops the own bitmap. Without `force`, one that still covers the client area is kept.
  virtual void CreateBack(bool force);

  /// Whether the panel has a background of its own while it is opaque, and the painter of it. The bitmap comes filled
  /// with Color.
  virtual bool HasOwnBackground() const { return !IMLEmpty(); }
  virtual void PaintOwnBackground(TBitmap& bitmap);

  /// The last step for a new bitmap, painted or snapshot.
  virtual void FinishBack(TBitmap& /*bitmap*/) {}

 private:
  bool WantsOwnBitmap() const;
  bool CoversClientArea() const;
  void RebuildForChildren();

  std::optional<TBitmap> back_;
  TColor back_color_ = clNone;  // the Color that the bitmap was built on
  bool quick_draw_ = false;
};

}  // namespace vux
