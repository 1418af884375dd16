/*
 * Paints a form's caption over the one the system draws. The hook lets the system handle
 * WM_NCPAINT and WM_NCACTIVATE first, then PaintTitleBar draws the bar, restores the icon and adds
 * the text, or hands these steps to events. Property changes repaint through the same method.
 * Unless the form's own caption is used, the title is moved into Caption and the window shows a
 * blank, so that the system's text does not appear beneath. The desktop compositor is kept off the
 * frame while the component paints it.
 */
#include <vux/system/decorators/VUXFormStyler.h>

#include <vux/core/application/VUXOneInstance.h>
#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/core/drawing/VUXDrawText.h>
#include <vux/core/drawing/VUXGradients.h>
#include <vux/core/sysinfo/VUXHardwareInfo.h>
#include <vux/core/sysinfo/VUXSystemVersion.h>
#include <vux/core/themes/VUXXPStyles.h>
#include <vux/core/windows/VUXCaptionArea.h>
#include <vux/platform/windowing/Form.h>

#include <dwmapi.h>

namespace vux {
namespace {

using enum TVUXFormStyleOption;
using enum TVUXPaintMode;

constexpr char kBlankTitle[] = " ";
constexpr int kPaletteDepth = 8;

bool HasSystemGradient() {
  return VUXSIWindows98 || VUXSIWindows2000 ||
         (XPThemesAvailable && uxtheme::IsAppThemed != nullptr && uxtheme::IsAppThemed());
}

/// The compositor is bound late, because older systems have none.
void SetFrameRendering(HWND window, DWMNCRENDERINGPOLICY policy) {
  // Loaded once, from the system directory only, and kept for the life of the process. Where the
  // library or the function is missing, the call does nothing.
  static const HMODULE library = LoadLibraryExA("dwmapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  const FARPROC entry = library != nullptr ? GetProcAddress(library, "DwmSetWindowAttribute") : nullptr;
  if (entry == nullptr) return;
  std::bit_cast<decltype(&DwmSetWindowAttribute)>(entry)(window, DWMWA_NCRENDERING_POLICY, &policy, sizeof policy);
}

LOGFONTA SystemCaptionFont(bool small_caption) {
  NONCLIENTMETRICSA metrics{};
  // The system reads the size to tell which layout the caller uses, so it must be set before the
  // call.
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return small_caption ? metrics.lfSmCaptionFont : metrics.lfCaptionFont;
}

void AnswerWithBlankTitle(TMessage& message) {
  if (message.Msg == WM_GETTEXT) lstrcpynA(message.LParamAs<char*>(), kBlankTitle, static_cast<int>(message.WParam));
  // One is the length of the blank title, which is the right answer to WM_GETTEXT and
  // WM_GETTEXTLENGTH alike.
  message.Result = 1;
}

}  // namespace

void TVUXFormStyler::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("Alignment", &Self::Alignment, &Self::SetAlignment).Default(TAlignment::taLeftJustify);
  // The defaults given here must agree with the initial values of the members, such as 32 colours,
  // because a property equal to its default is not stored with the form.
  type.Publish("Colors", &Self::Colors, &Self::SetColors).As(kColorCountType).Default(32);
  type.Publish("Enabled");
  type.Publish("Font", &Self::Font);
  type.Publish("Font3D", &Self::Font3D);
  type.Publish("PaintMode", &Self::PaintMode, &Self::SetPaintMode).Default(pcControl);
  type.Publish("Options", &Self::Options, &Self::SetOptions).Default(kDefaultOptions);
  type.Publish("OnPaint", &Self::OnPaint);
  type.Publish("OnCaptionPaint", &Self::OnCaptionPaint);
}

TVUXFormStyler::TVUXFormStyler() : system_gradient_(HasSystemGradient()) {
  UseFormWindow();
  ForwardChangesOf(font_, font_3d_);
}

void TVUXFormStyler::AfterConstruction() {
  Base::AfterConstruction();
  VUXRequireOnePerForm(*this, StaticClass(), false);
}

void TVUXFormStyler::BeforeDestruction() {
  // A form that is itself being destroyed needs neither its title nor its frame back.
  if (Owner() != nullptr && !Owner()->IsDestroying()) RestoreState();
  Base::BeforeDestruction();
}

void TVUXFormStyler::Init() {
  if (!Enabled()) return;
  Base::Init();
  HoldTitle(IsHooked() && !Has(fsUseFormCaption));
  if (!IsLoading()) PaintTitleBar(true);
}

void TVUXFormStyler::RestoreState() {
  icon_.Clear();
  // The title and the compositor are put back before NCPaint, so that the system repaints the
  // frame with the true text.
  HoldTitle(false);
  BypassCompositor(false);
  NCPaint();
}

void TVUXFormStyler::GetChange(TObject*) {
  // With the system's caption font in use, neither Font nor Font3D affects the picture, so their
  // changes need no repaint.
  if (!Has(fsUseDefaultFont)) PaintTitleBar(false);
}

void TVUXFormStyler::SetAlignment(TAlignment value) {
  if (vux::StoreIfChanged(alignment_, value)) PaintTitleBar(false);
}

void TVUXFormStyler::SetCaption(std::string_view value) {
  if (vux::StoreIfChanged(caption_, value)) PaintTitleBar(false);
}

void TVUXFormStyler::SetColors(TVUXColorCount value) {
  if (value < kColorCountType.min || value > kColorCountType.max) return;
  // Only pcControl paints the gradient, so in the other modes the new number is merely kept.
  if (vux::StoreIfChanged(colors_, value) && paint_mode_ == pcControl) PaintTitleBar(false);
}

void TVUXFormStyler::SetPaintMode(TVUXPaintMode value) {
  if (vux::StoreIfChanged(paint_mode_, value)) StyleChanged();
}

void TVUXFormStyler::SetOptions(TVUXFormStyleOptions value) {
  if (!vux::StoreIfChanged(options_, value)) return;
  // Switching fsUseFormCaption moves the title into Caption or back to the form, which has to
  // happen before the repaint.
  HoldTitle(Enabled() && IsHooked() && !Has(fsUseFormCaption));
  StyleChanged();
}

void TVUXFormStyler::StyleChanged() {
  if (paint_mode_ == pcNone) {
    BypassCompositor(false);
    NCPaint();
  } else {
    PaintTitleBar(true);
  }
}

/// Moves the form's title into Caption, or back.
void TVUXFormStyler::HoldTitle(bool hold) {
  TForm* form = GetOwnerForm();
  // Holding a second time would read the blank from the form and overwrite the saved title with
  // it.
  if (form == nullptr || hold == holds_title_) return;
  // The hook hides the window's true text while the title is held, so the flag is set last and cleared first.
  holds_title_ = false;
  if (hold) caption_ = form->Caption();
  // On release the form gets the current Caption, including any text set while the title was held.
  form->SetCaption(hold ? kBlankTitle : caption_);
  holds_title_ = hold;
}

/// While the compositor draws a window's frame, nothing that is painted there shows.
void TVUXFormStyler::BypassCompositor(bool bypass) {
  const TForm* form = GetOwnerForm();
  const HWND window = form != nullptr ? form->WindowHandle() : nullptr;
  // The window is remembered rather than a mere flag: when the form's window is recreated, the new
  // handle differs and the policy is set again.
  if (!vux::StoreIfChanged(uncomposed_window_, bypass ? window : nullptr) || window == nullptr) return;
  SetFrameRendering(window, bypass ? DWMNCRP_DISABLED : DWMNCRP_USEWINDOWSTYLE);
}

void TVUXFormStyler::NCPaint() {
  if (TForm* form = GetOwnerForm(); form != nullptr && ValidOwner()) form->Perform(WM_NCACTIVATE, TRUE);
}

void TVUXFormStyler::ForceNCPaint() {
  if (ValidOwner()) PaintTitleBar(false);
}

void TVUXFormStyler::WndProc(TMessage& message) {
  if (!Enabled() || paint_mode_ == pcNone || IsWindowDestroyed()) return Base::WndProc(message);
  switch (message.Msg) {
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      return holds_title_ ? AnswerWithBlankTitle(message) : Base::WndProc(message);
    case WM_NCPAINT:
      PassOnAndPaint(message, true);
      message.Result = 0;
      return;
    case WM_NCACTIVATE:
      // Set before the message is passed on, because the painting that follows picks its colours
      // by it.
      active_ = message.WParam != 0;
      PassOnAndPaint(message, false);
      // A result of zero would stop the system from showing the caption as inactive.
      message.Result = 1;
      return;
    default:
      return Base::WndProc(message);
  }
}

void TVUXFormStyler::PassOnAndPaint(TMessage& message, bool capture_icon) {
  const TLifeGuard alive(this);
  Base::WndProc(message);
  // An inactive caption without fsInactiveGradient stays as the system has just painted it.
  if (alive && ShowsGradient()) PaintTitleBar(capture_icon);
}

bool TVUXFormStyler::PaintsCaption() const {
  if (IsDesigning() || !Enabled() || paint_mode_ == pcNone) return false;
  // With fsCheckSystemGradient on a system that has gradients, a depth of 32 bits leaves the
  // caption to the system, while 8 bits still has it painted here.
  return !(system_gradient_ && Has(fsCheckSystemGradient) && VUXSIColorDepth() > kPaletteDepth);
}

void TVUXFormStyler::PaintTitleBar(bool capture_icon) {
  const TForm* form = GetOwnerForm();
  // The flag stops recursion: an OnPaint handler that sets Caption comes back here and returns at
  // once.
  if (form == nullptr || painting_) return;
  // Done ahead of the visibility test, so that a hidden window already has the right policy when
  // it appears.
  BypassCompositor(PaintsCaption());
  const HWND window = form->WindowHandle();
  if (!PaintsCaption() || !IsWindowVisible(window)) return;
  if (Has(fsUseFormCaption)) caption_ = form->Caption();

  using enum TVUXCaptionFlag;
  TVUXCaptionFlags flags{kEndAtText};
  flags.Set(kStartAtText, paint_mode_ == pcOwnerDraw && Has(fsAdjustRect));
  flags.Set(kSingleBorder, form->BorderStyle() == TFormBorderStyle::bsSingle);
  const TVUXCaptionArea area = VUXNCCalcDrawingArea(window, flags);

  const TLifeGuard alive(this);
  const TScopedMember painting(this, painting_, true);
  const TWindowDC dc(window);
  TCanvas canvas(dc.Get());
  if (paint_mode_ == pcOwnerDraw) {
    PaintByEvent(OnPaint, canvas, area.CaptionRect);
  } else {
    PaintGradient(canvas, area, capture_icon);
  }
  // The paint event may have freed the component; font and text would then come from dead members.
  if (!alive) return;
  PrepareFont(canvas, area.Flags.Contains(kSmallCaption));
  PaintText(canvas, area.TextRect);
}

void TVUXFormStyler::PaintGradient(TCanvas& canvas, const TVUXCaptionArea& area, bool capture_icon) {
  const TRect& bar = area.CaptionRect;
  // The icon's area runs from the bar's left edge to the start of the text: with these at 4 and 24
  // it is 20 pixels wide.
  const TRect icon_rect(bar.left, bar.top, area.TextRect.left, bar.bottom);
  const bool has_icon = area.Flags.Contains(TVUXCaptionFlag::kHasIcon) && !icon_rect.IsEmpty();
  // A form's first activation can come before anything has been captured; the bar is then still the system's.
  if (has_icon && (capture_icon || icon_.Empty())) {
    icon_.SetSize(icon_rect.Size());
    // The copy must be taken before the gradient covers the system's icon. It happens even when no
    // gradient is due, so the icon is ready for later.
    icon_.Canvas().CopyRect({TPoint(), icon_rect.Size()}, canvas, icon_rect);
  }
  if (!ShowsGradient()) return;
  VUXGradientPaint(canvas, bar, clBlack, active_ ? clActiveCaption : clInactiveCaption, colors_,
                   TVUXGradientStyle::gstHorizontal);
  // Drawn with its background colour transparent, so that the gradient shows around the icon.
  if (has_icon) VUXBmpDraw(canvas, icon_rect, icon_, {TVUXDrawFlag::dsfTransparent}, icon_.TransparentColor());
}

void TVUXFormStyler::PrepareFont(TCanvas& canvas, bool small_caption) const {
  if (Has(fsUseDefaultFont)) {
    canvas.Font().SetLogFont(SystemCaptionFont(small_caption));
  } else {
    canvas.SetFont(font_);
  }
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  if (!active_) {
    canvas.Font().SetColor(clInactiveCaptionText);
  } else if (Has(fsUseDefaultFont) || !Has(fsUseFontColor)) {
    // Black would vanish in the gradient's dark end.
    canvas.Font().SetColor(ColorToRGB(clCaptionText) == ColorToRGB(clBlack) ? clWhite : clCaptionText);
  }
}

void TVUXFormStyler::PaintText(TCanvas& canvas, const TRect& rect) {
  if (Has(fsDrawCaptionEvent) || paint_mode_ == pcOwnerDraw) return PaintByEvent(OnCaptionPaint, canvas, rect);
  // If the title is held instead, the system has drawn only a blank, and Caption is painted even
  // without a gradient.
  if (!ShowsGradient() && Has(fsUseFormCaption)) return;  // the system's own text shows
  // DT_NOPREFIX keeps an ampersand in a title as it is: Save & Exit shows whole. DT_VCENTER works
  // only together with DT_SINGLELINE.
  const UINT format = DrawTextFlagOf(alignment_) | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
  if (Has(fsUseDefaultFont)) {
    canvas.DrawText(caption_, rect, format);
  } else {
    using enum TVUXDrawTextStyle;
    VUXDrawTextExt(canvas, caption_, &font_3d_, rect, format, {dtEnabled, dtClip});
  }
}

void TVUXFormStyler::PaintByEvent(const TVUXPaintEvent& event, TCanvas& canvas, const TRect& rect) {
  // The clip is limited to the rectangle while the handler runs, and the guard lives until the
  // event has returned.
  const TSavedClip clip(canvas.Handle(), rect);
  event(this, canvas, rect);
}

}  // namespace vux
