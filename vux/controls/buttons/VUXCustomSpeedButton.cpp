#include <vux/controls/buttons/VUXCustomSpeedButton.h>

#include <vux/core/drawing/VUXButtonFaces.h>
#include <vux/core/drawing/VUXGlyphAndText.h>

namespace vux {

using enum TVUXUserButtonStyle;

namespace {

bool IsTransparentStyle(TVUXUserButtonStyle style) {
  return IsOneOf(style, ubsExplorer, ubsExplorerColored, ubsWinXPTool);
}

}  // namespace

void TVUXCustomSpeedButton::Describe(TClassBuilder<Self>& type) {
  DeclareGlyphKind(type);
  type.Declare("CtlXP").Default(true);
  type.Declare("Style", &Self::Style, &Self::SetStyle).Default(ubsAutoDetect);
  type.Declare(IDS_UNCOLORMAIN, &Self::UnColorMain, &Self::SetUnColorMain);
}

TVUXCustomSpeedButton::TVUXCustomSpeedButton() {
  IncludeStyle({csReplicatable});
  SetAllowMouseOver(true);
  SetAllowTransparency(false);
  SetCtlXP(true);
  SetSize(23, 22);
}

void TVUXCustomSpeedButton::SetStyle(TVUXUserButtonStyle value) {
  const TVUXUserButtonStyle old_style = std::exchange(style_, value);
  if (value == old_style) return;
  glyph_.SetStyle(VUXGlyphStyleOf(value));
  if (IsTransparentStyle(value) || IsTransparentStyle(old_style)) SetTransparent(IsTransparentStyle(value));
  GetChange(nullptr);
}

void TVUXCustomSpeedButton::SetUnColorMain(bool value) {
  glyph_.SetStyle(value ? TVUXGlyphStyle::gsExplorer : TVUXGlyphStyle::gsStandard);
  Invalidate();
}

bool TVUXCustomSpeedButton::ControlSupportsXP() const {
  return IsOneOf(style_, ubsAutoDetect, ubsWinXP, ubsWinXPCombo, ubsWinXPTool);
}

bool TVUXCustomSpeedButton::HasThemedFace() const { return style_ == ubsAutoDetect ? UseXP() : ControlSupportsXP(); }

bool TVUXCustomSpeedButton::RepaintOnMouse() const { return VUXDrawBtnIsFlat(style_) || HasThemedFace(); }

void TVUXCustomSpeedButton::Paint() {
  if (IsLoading() || !IsShownInParent()) return;
  // The round corners of a themed face would otherwise keep whatever was on the screen.
  if (VUXFaceNeedsBackground(style_) || HasThemedFace()) PaintBackground(Canvas(), ClientRect());

  const int bevel = VUXGetButtonBevel(style_);
  TRect face = ClientRect();
  if (HasComboPart()) face.right = ComboRect().left + (bevel > 1 ? 1 : 0);
  DrawFaces(face);
  if (HasComboPart()) DrawComboArrow();
  if (style_ == ubsWinXPCombo && UseXP()) return;  // the face has its own arrow

  const int shift = IsContentShifted() && !(GetDroppedState() && HasComboPart()) ? 1 : 0;
  DrawGlyphAndText(Canvas(), face.Inflated(-bevel, -bevel).Moved(shift, shift));
}

void TVUXCustomSpeedButton::DrawFaces(const TRect& face) {
  using enum TVUXFaceFlag;
  const auto draw = [this](const TRect& rect, TVUXButtonState state, TVUXFaceFlags flags) {
    flags += {bffCutCorners, bffStandardBorder};
    flags.Set(bffHot, GetMouseOver());
    VUXDrawButtonFace(
        Parent(), Canvas(), rect,
        {.style = style_, .state = state, .flags = flags, .color = Color(), .mouse_over = GetMouseOver()});
  };

  // The designer shows the hot look, in which a flat button has an outline, and the face there is a whole one.
  const TVUXButtonState state = IsDesigning() ? bsMouseOver : State();
  if (!HasComboPart()) return draw(face, state, {});
  draw(face, state == bsDropDownOpen ? bsMouseOver : state, IsDesigning() ? TVUXFaceFlags{} : TVUXFaceFlags{bffSplit});
  draw(ComboRect(), state == bsDown ? bsMouseOver : state, {bffSplit, bffDropDown});
}

void TVUXCustomSpeedButton::DrawComboArrow() {
  if (UseXP() && IsOneOf(style_, ubsWinXPCombo, ubsWinXPTool)) return;
  constexpr int kSize = 3;
  VUXDrawTriangle(Canvas(), ComboRect().left + (DropDownComboWidth() - kSize) / 2, (Height() - kSize) / 2, kSize,
                  clBlack, /*down=*/true, Enabled());
}

}  // namespace vux
