#pragma once

#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/core/application/VUXWndProcComponent.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/windowing/ControlTypes.h>
#include <vux/system/decorators/VUXPaintMode.h>

namespace vux {

struct TVUXCaptionArea;

/// fsAdjustRect spares the icon in owner drawing; fsUseDefaultFont takes the system's caption font in place of Font
/// and Font3D; fsUseFontColor keeps Font's colour; fsInactiveGradient paints an inactive caption too;
/// fsDrawCaptionEvent leaves the text to OnCaptionPaint; fsUseFormCaption paints the form's text in place of Caption;
/// fsCheckSystemGradient paints nothing where the system has gradient captions of its own.
VUX_ENUM(TVUXFormStyleOption, fsAdjustRect, fsUseDefaultFont, fsUseFontColor, fsInactiveGradient, fsDrawCaptionEvent,
         fsUseFormCaption, fsCheckSystemGradient);
using TVUXFormStyleOptions = TSet<TVUXFormStyleOption>;

/// Paints the title bar of its owner form over the system's: a gradient and the caption, or what its events draw.
/// One made in code starts with `Init`. A form can have one: a second, at design time, raises VUXEOneInstError.
class TVUXFormStyler : public TVUXWndProcComponent {
  VUX_CLASS(TVUXFormStyler, TVUXWndProcComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXFormStyler();

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);

  /// The steps of the gradient. A value outside 2..236 is ignored.
  TVUXColorCount Colors() const { return colors_; }
  void SetColors(TVUXColorCount value);

  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& value) { font_.Assign(value); }
  TVUX3DCaption& Font3D() { return font_3d_; }
  const TVUX3DCaption& Font3D() const { return font_3d_; }
  void SetFont3D(const TVUX3DCaption& value) { font_3d_.Assign(value); }

  TVUXPaintMode PaintMode() const { return paint_mode_; }
  void SetPaintMode(TVUXPaintMode value);
  TVUXFormStyleOptions Options() const { return options_; }
  void SetOptions(TVUXFormStyleOptions value);

  /// The painted text. Without fsUseFormCaption the form's title is kept here, and its window's text is one blank.
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view value);

  /// Has the system paint the frame, as active.
  void NCPaint();
  /// Paints the title bar again.
  void ForceNCPaint();

  /// The bar with pcOwnerDraw, and the text with that or fsDrawCaptionEvent; in window coordinates.
  TVUXPaintEvent OnPaint;
  TVUXPaintEvent OnCaptionPaint;

  void Init() override;
  /// The hook stays, and passes everything on.
  void RestoreState() override;
  void GetChange(TObject* sender) override;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;
  void WndProc(TMessage& message) override;

  /// `capture_icon` says that the system has just painted the bar, so that its icon can be copied.
  void PaintTitleBar(bool capture_icon);

 private:
  static constexpr TVUXFormStyleOptions kDefaultOptions = {
      TVUXFormStyleOption::fsAdjustRect, TVUXFormStyleOption::fsUseDefaultFont, TVUXFormStyleOption::fsUseFormCaption,
      TVUXFormStyleOption::fsCheckSystemGradient};

  bool Has(TVUXFormStyleOption option) const { return options_.Contains(option); }
  bool PaintsCaption() const;
  bool ShowsGradient() const { return active_ || Has(TVUXFormStyleOption::fsInactiveGradient); }
  void StyleChanged();
  void HoldTitle(bool hold);
  void BypassCompositor(bool bypass);
  void PassOnAndPaint(TMessage& message, bool capture_icon);

  void PaintGradient(TCanvas& canvas, const TVUXCaptionArea& area, bool capture_icon);
  void PrepareFont(TCanvas& canvas, bool small_caption) const;
  void PaintText(TCanvas& canvas, const TRect& rect);
  void PaintByEvent(const TVUXPaintEvent& event, TCanvas& canvas, const TRect& rect);

  TFont font_;
  TVUX3DCaption font_3d_;
  TBitmap icon_;
  std::string caption_;
  HWND uncomposed_window_ = nullptr;
  TVUXColorCount colors_ = 32;
  TVUXFormStyleOptions options_ = kDefaultOptions;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  TVUXPaintMode paint_mode_ = TVUXPaintMode::pcControl;
  const bool system_gradient_;
  bool active_ = false;
  bool painting_ = false;
  bool holds_title_ = false;
};

}  // namespace vux
