#pragma once

#include <vux/controls/base/VUXControlMixins.h>
#include <vux/controls/base/VUXPictured.h>
#include <vux/core/drawing/VUXBackProvider.h>
#include <vux/core/themes/VUXThemeElement.h>
#include <vux/platform/windowing/CustomControl.h>

namespace vux {

/// The root of the library's windowed controls. It can be transparent, and can have a flat or a themed border.
///
/// It declares "About", "BackFX", "BackFXPass", "CtlXP", "Flat", "Transparent", kImageProperties, kHoverEvents and
/// kAfterFocusEvents.
class TVUXCustomControl : public TVUXPictured<TVUXMouseTracking<TVUXThemed<TVUXLibraryControl<TCustomControl>>>>,
                          public TVUXBackProvider {
  VUX_CLASS(TVUXCustomControl, TVUXPictured);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomControl();

  /// Shows the ancestors' back bitmap or, failing that, the parent's themed background. Recreates the window.
  bool Transparent() const { return transparent_; }
  virtual void SetTransparent(bool value);

  /// The border shows only under the mouse and with the focus.
  bool Flat() const { return flat_; }
  void SetFlat(bool value);

  /// Serves the back bitmap without applying BackFX to it.
  bool BackFXPass() const { return back_fx_pass_; }
  void SetPassBackFX(bool value);

  bool MouseAbove() const { return mouse_above_; }

  /// Invalidates, unless `repaint_on_change_` is off.
  void GetChange(TObject* sender) override;

  /// Whether the control copies its background from a back bitmap.
  virtual bool CheckOptimized() const { return transparent_ && BackBitmapCheck(); }

  // This class has no background to offer; see TVUXCustomPanel.
  bool BackBitmapCheck() const override { return false; }
  TBitmap* BackBitmap() override { return nullptr; }
  TPoint BackMapPoint(TPoint point) const override { return point; }
  bool BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint src) override;

  /// The palette of the parent's back bitmap, for a control that has none to offer itself; otherwise null.
  virtual HPALETTE BackBitmapPalette();

  /// Raised from the message queue, when the change of focus is complete.
  TNotifyEvent OnAfterEnter;
  TNotifyEvent OnAfterExit;

 protected:
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;
  void DoEnter() override;
  void DoExit() override;

  /// Also in the designer, and also while disabled.
  bool TracksMouse() const override { return true; }
  void MouseEnter() override;
  void MouseExit() override;

  /// Whether the control looks focused. It follows DoEnter and DoExit, and stays on while another form is active.
  bool FocusFlag() const { return focus_flag_; }
  void SetFocusFlag(bool value);

  /// With Transparent, lets the parent's own painting show through in place of a back bitmap.
  bool ForceTransparent() const { return force_transparent_; }
  void SetForceTransparent(bool value) { force_transparent_ = value; }

  // Flat and BackFXPass have changed.
  virtual void DoFlatChanged() {}
  virtual void DoForwardBackFX() {}

  /// Whether there is nothing to paint, so that the designer needs an outline.
  virtual bool GetEmpty() const { return true; }
  virtual bool GetReadOnly() const { return false; }

  // The background

  void Paint() override;

  /// Paints the background of the whole client area, unless erasing has done that.
  virtual void FillControl();

  /// Paints `area` of a canvas that has the control's coordinates: from the back bitmap if CheckOptimized holds and
  /// that can be had, and otherwise with Color.
  void PaintBackground(TCanvas& canvas, const TRect& area);

  /// The same on the control itself. Does nothing with UseXP.
  void RepBack(const TRect& area);

  /// Whether the visual style is asked for the parent's background: when both of these hold.
  virtual bool XPSupportsTransparency() const;
  virtual bool IsXPPartiallyTransparent() const { return true; }

  void DrawDashedFrame();

  // The border. Without a window none of these draws.

  /// The look under the mouse or with the focus.
  virtual void RestoreBorderFront();

  /// The look at rest; draws only while IsFlatAtRest holds.
  virtual void RestoreBorderBack();
  bool IsFlatAtRest() const { return flat_ && !mouse_above_ && !Focused(); }

  /// The frame of an edit, in the state that suits the control's.
  virtual TVUXThemeElement GetXPBevelParams() const;
  void BevelXP(TCanvas& canvas, const TRect& rect);

  /// Has the parent repaint the control's area.
  void InvalidateFrame();

  /// A descendant turns it off while it rebuilds its bitmaps.
  bool repaint_on_change_ = true;

 private:
  bool ShowsParentThrough() const { return transparent_ && force_transparent_; }
  bool HasThemedBackground() const { return XPSupportsTransparency() && IsXPPartiallyTransparent(); }
  void RedrawParentUnderClip();

  void WMEraseBkgnd(TMessage& message);
  void WMFocusChange(TMessage& message, UINT afterwards);
  void WMSize(TMessage& message);
  void WMMove(TMessage& message);
  void CMVUXBackChanged();

  bool transparent_ = false;
  bool force_transparent_ = false;
  bool flat_ = false;
  bool back_fx_pass_ = false;
  bool mouse_above_ = false;
  bool focus_flag_ = false;
  bool is_erased_by_theme_ = false;
};

}  // namespace vux
