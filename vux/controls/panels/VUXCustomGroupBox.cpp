/*
 * Draws a frame with a caption set into one of its sides and keeps the children clear of that
 * caption. MeasureCaption derives the turned effects and the line height from the font, the 3D
 * settings and the side, and both layout and painting depend on its results. Changes of the font
 * or its effects pass through GetChange, which measures first and then repaints and realigns.
 * Painting goes from the frame to erasing the strip behind the text and then to the text itself.
 */
#include <vux/controls/panels/VUXCustomGroupBox.h>

#include <vsstyle.h>
#include <vux/controls/base/VUXControlRoutines.h>
#include <vux/core/drawing/VUXDrawText.h>
#include <vux/core/drawing/VUXFrames.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/core/text/VUXStrings.h>
#include <vux/core/themes/VUXTheme.h>
#include <vux/platform/runtime/Writer.h>

namespace vux {
namespace {

using enum TVUXAlignment;

// Each side has three alignments in a row: the start of the text's line, its middle and its end.
enum class TSide { kTop, kLeft, kBottom, kRight };
enum class TPlace { kStart, kMiddle, kEnd };

// This and PlaceOf rely on the order of the enumerators: gcaLeftCenter has ordinal 4, so 4 / 3 = 1
// is kLeft and 4 % 3 = 1 is kMiddle.
TSide SideOf(TVUXGroupCaptionAlign alignment) { return static_cast<TSide>(Ord(alignment) / 3); }
TPlace PlaceOf(TVUXGroupCaptionAlign alignment) { return static_cast<TPlace>(Ord(alignment) % 3); }

// One row for each side, in the order of TVUXGroupCaptionAlign. The left row begins at the bottom
// because its text reads upwards.
constexpr TEnumArray<TVUXGroupCaptionAlign, TVUXAlignment> kTextAlignments = {
    agTopLeft,    agTopCenter,    agTopRight,     //
    agBottomLeft, agCenterLeft,   agTopLeft,      //
    agBottomLeft, agBottomCenter, agBottomRight,  //
    agTopRight,   agCenterRight,  agBottomRight,
};

/// The gap in the frame before the first letter.
constexpr int kLead = 2;

std::uint16_t AngleOf(TSide side) {
  if (side == TSide::kLeft) return 90;
  return side == TSide::kRight ? 270 : 0;
}

struct TGroupLayout {
  TRect strip;  // in which the caption is aligned
  TRect frame;
};

TGroupLayout LayOut(TSize size, TVUXGroupCaptionAlign alignment, int offset, int line) {
  const int start = PlaceOf(alignment) == TPlace::kStart ? offset : 0;
  const int end = PlaceOf(alignment) == TPlace::kEnd ? offset : 0;
  const int inset = line / 2 - 1;
  const int width = size.cx;
  const int height = size.cy;
  switch (SideOf(alignment)) {
    case TSide::kTop:
      return {{start, 0, width - end, line}, {0, inset, width, height}};
    case TSide::kLeft:
      // Text on the left starts at the bottom, so the offset for its start comes off the height
      // and the one for its end is the top.
      return {{0, end, line, height - start}, {inset, 0, width, height}};
    case TSide::kBottom:
      return {{start, height - line, width - end, height}, {0, 0, width, height - inset}};
    default:
      return {{width - line, start + kLead, width, height - end}, {0, 0, width - inset, height}};
  }
}

// Widens the rectangle on the side of the first letter: below it on the left, above it on the
// right, and otherwise to its left.
TRect WithLead(TRect text, TSide side) {
  if (side == TSide::kLeft) {
    text.bottom += kLead;
  } else if (side == TSide::kRight) {
    text.top -= kLead;
  } else {
    text.left -= kLead;
  }
  return text;
}

}  // namespace

void TVUXCustomGroupBox::Describe(TClassBuilder<Self>& type) {
  type.Declare("Alignment", &Self::Alignment, &Self::SetAlignment).Default(TVUXGroupCaptionAlign::gcaTopLeft);
  type.Declare("CaptionFont", &Self::CaptionFont).Stored(&Self::IsCaptionFontStored);
  type.Declare("CaptionFont3D", &Self::CaptionFont3D);
  type.Declare("CaptionOffset", &Self::CaptionOffset, &Self::SetCaptionOffset).Default(8);
  type.Declare("CaptionParentFont", &Self::CaptionParentFont, &Self::SetCaptionParentFont).Default(true);
  type.Declare("ShowAccelChar", &Self::ShowAccelChar, &Self::SetShowAccelChar).Default(true);
}

TVUXCustomGroupBox::TVUXCustomGroupBox() {
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csReplicatable});
  // With this off, the window gets no border of its own even in bmWindows; DrawGroupFrame paints
  // the frame for that mode.
  Bevel().SetWindowBorder(false);
  Bevel().SetMode(TVUXBevelMode::bmStandard);
  Bevel().SetStandardStyle(TVUXBorderStyle::lsFrameInset);
  ForwardChangesOf(caption_font_, caption_font_3d_);
  MeasureCaption();
  SetSize(185, 105);
}

void TVUXCustomGroupBox::SetAlignment(TVUXGroupCaptionAlign value) {
  // Passing the 3D settings as the sender has the caption measured, repainted and realigned for
  // its new side without ending CaptionParentFont, as the font as sender would.
  if (StoreIfChanged(alignment_, value)) GetChange(&caption_font_3d_);
}

void TVUXCustomGroupBox::SetCaptionParentFont(bool value) {
  if (StoreIfChanged(caption_parent_font_, value) && Parent() != nullptr) Perform(CM_PARENTFONTCHANGED);
}

void TVUXCustomGroupBox::GetChange(TObject* sender) {
  if (sender != &caption_font_ && sender != &caption_font_3d_) return Base::GetChange(sender);
  const TLifeGuard alive(this);
  const bool is_font = sender == &caption_font_;
  // A change of the font ends following the parent. CMParentFontChanged, which assigns the font
  // itself, keeps the flag on.
  if (is_font) caption_parent_font_ = false;
  MeasureCaption();
  if (!alive || IsLoading()) return;
  Invalidate();
  if (is_font) Base::GetChange(sender);
  if (alive) Realign();
}

void TVUXCustomGroupBox::MeasureCaption() {
  const TLifeGuard alive(this);
  // The side's angle is set in a copy, so CaptionFont3D keeps the user's settings. Changes of the
  // copy are not forwarded to GetChange.
  caption_effects_.Assign(caption_font_3d_);
  caption_effects_.SetAngle(AngleOf(SideOf(alignment_)));
  // Making the font turnable may change it and so enter GetChange again, which is why `alive` is
  // tested before the height is stored.
  VUXMakeFontTurnable(caption_font_, caption_effects_.Angle());
  if (alive) caption_height_ = VUXGet3DTextHeight(&caption_effects_, caption_font_);
}

void TVUXCustomGroupBox::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  // A bevel leaves its own default out of a form, but a group box starts with another style.
  filer.DefineProperty(
      "Bevel.StandardStyle", nullptr, [](TWriter& writer) { writer.WriteIdent("lsSingleLowered"); },
      Bevel().StandardStyle() == TVUXBorderStyle::lsSingleLowered);
}

// Messages

void TVUXCustomGroupBox::Dispatch(TMessage& message) {
  const TLifeGuard alive(this);
  switch (message.Msg) {
    case CM_DIALOGCHAR:
      return CMDialogChar(message);
    case CM_PARENTFONTCHANGED:
      return CMParentFontChanged(message);
    case CM_TEXTCHANGED:
      Invalidate();
      // The children are laid out again after the new caption has been marked for painting; Base
      // does not see this message.
      return Realign();
    case CM_ENABLEDCHANGED:
      Base::Dispatch(message);
      if (alive) Repaint();
      return;
    default:
      return Base::Dispatch(message);
  }
}

void TVUXCustomGroupBox::CMDialogChar(TMessage& message) {
  // Base gets the character unless it is the caption's accelerator and the box can take the focus.
  // A result of 1 reports it as handled.
  if (!IsAccel(message.CharCode(), Caption()) || !CanFocus()) return Base::Dispatch(message);
  message.Result = 1;
  SelectFirst();
}

/// With a WParam, the message carries the font in its LParam.
void TVUXCustomGroupBox::CMParentFontChanged(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (!alive || !caption_parent_font_) return;
  // Assigning the font leads to GetChange, which clears this flag. Without the scoped value the
  // box would follow its parent's font only once.
  const TScopedMember still_following(this, caption_parent_font_, true);
  const auto* carried = message.WParam != 0 ? message.LParamAs<const TFont*>() : nullptr;
  caption_font_.Assign(carried != nullptr ? *carried : Font());
}

// Layout

TRect TVUXCustomGroupBox::WithoutCaption(TRect rect) const {
  switch (SideOf(alignment_)) {
    case TSide::kTop:
      rect.top += caption_height_;
      break;
    case TSide::kLeft:
      rect.left += caption_height_;
      break;
    case TSide::kBottom:
      rect.bottom -= caption_height_;
      break;
    case TSide::kRight:
      rect.right -= caption_height_;
      break;
  }
  return rect;
}

void TVUXCustomGroupBox::AlignControls(TControl* control, TRect& rect) {
  // The caption's line comes off before Base aligns the children: with a height of 16 at the top,
  // {0, 0, 185, 105} becomes {0, 16, 185, 105}.
  rect = WithoutCaption(rect);
  Base::AlignControls(control, rect);
}

// Painting

void TVUXCustomGroupBox::Paint() {
  if (IsLoading()) return;
  FillControl();
  if (!HandleAllocated()) return;
  const std::string caption = Caption();
  // A caption of nothing but blanks counts as none, and the frame then takes the whole client
  // area. AlignControls still reserves the caption's line.
  if (VUXTrim(caption).empty()) return DrawGroupFrame(ClientRect());

  const TGroupLayout layout = LayOut(BoundsRect().Size(), alignment_, caption_offset_, caption_height_);
  DrawGroupFrame(layout.frame);
  DrawGroupCaption(caption, layout.strip);
}

void TVUXCustomGroupBox::DrawGroupFrame(TRect frame) {
  if (Bevel().Mode() != TVUXBevelMode::bmWindows) {
    Bevel().PaintBevel(Canvas(), frame, true);
  } else if (UseXP()) {
    const int state = Enabled() ? GBS_NORMAL : GBS_DISABLED;
    TVUXTheme(*this, L"BUTTON").DrawBackground(Canvas().Handle(), BP_GROUPBOX, state, frame);
  } else {
    VUXDrawStdFrame(Canvas(), frame, TVUXBorderStyle::lsFrameInset);
  }
}

void TVUXCustomGroupBox::DrawGroupCaption(std::string_view caption, const TRect& strip) {
  const TVUXAlignment alignment = kTextAlignments[alignment_];
  const TRect text = VUXAlignTextRect(alignment, caption, &caption_effects_, strip, caption_font_, false,
                                      show_accel_char_, DrawTextBiDiModeFlags(0));
  // The frame is already painted and its line crosses this place, so it has to be erased before
  // the text is drawn.
  EraseBehindCaption(WithLead(text, SideOf(alignment_)));

  // With accelerators off, DT_NOPREFIX makes an ampersand appear as itself instead of underlining
  // the next letter.
  const UINT flags = TVUXALIGNFLAGS[alignment] | DT_SINGLELINE | DT_EXPANDTABS | (show_accel_char_ ? 0 : DT_NOPREFIX);
  TCanvas& canvas = Canvas();
  canvas.Brush().SetColor(Color());
  canvas.SetFont(caption_font_);
  VUXDrawTextExt(canvas, caption, &caption_effects_, text, flags, VUXTextStyleOf(*this));
  // The canvas gets the control's own font back, so later drawing does not use the caption's.
  canvas.SetFont(Font());
}

void TVUXCustomGroupBox::EraseBehindCaption(const TRect& area) {
  // With a theme that supports transparency, the gap shows the parent's background; otherwise it
  // shows the panel's own.
  if (!UseXP() || !XPSupportsTransparency()) return PaintBackground(Canvas(), area);
  TRect clip = area;
  uxtheme::DrawThemeParentBackground(WindowHandle(), Canvas().Handle(), &clip);
}

}  // namespace vux
