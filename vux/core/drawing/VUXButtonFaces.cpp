#include <vux/core/drawing/VUXButtonFaces.h>

#include <vux/core/application/VUXApplication.h>
#include <vux/core/drawing/VUXFrames.h>
#include <vux/core/themes/VUXTheme.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/windowing/WinControl.h>

#include <vsstyle.h>

namespace vux {
namespace {

using enum TVUXFaceFlag;
using enum TVUXUserButtonStyle;

/// From the edge of a face to its content, and to its focus rectangle.
constexpr int kContentInset = 3;

[[nodiscard]] TRect Inset(const TRect& rect, int by = 1) { return rect.Inflated(-by, -by); }

/// Paints one classic face, from the outside in.
class TClassicFace {
 public:
  TClassicFace(TCanvas& canvas, bool mouse_over, TVUXUserButtonStyle style, TVUXButtonState state, TVUXFaceFlags flags,
               TColor color)
      : canvas_(canvas), style_(style), state_(state), flags_(flags), color_(color), mouse_over_(mouse_over) {}

  /// Returns the content area.
  TRect Draw(TRect rect) {
    FillFace(rect, state_ == TVUXButtonState::bsOptionSet && !(mouse_over_ && VUXDrawBtnIsFlat(style_)));
    if (!Pressed() && (flags_.Contains(bffFocused) || flags_.Contains(bffDefault))) {
      DrawOutline(rect, flags_.Contains(bffFillMiddle) ? BF_MIDDLE : 0);
      rect = Inset(rect);
    }
    DrawBorder(rect);
    if (style_ == ubsWin31) rect = Inset(rect);

    const TRect content = Inset(rect, kContentInset);
    if (flags_.Contains(bffFocused)) DrawFocus(Pressed() ? Inset(content) : content);
    return Pressed() ? content.Moved(1, 1) : content;
  }

 private:
  bool Pressed() const { return VUXIsPressedState(state_); }

  void Edge(TRect rect, UINT edge, UINT sides) { DrawEdge(canvas_.Handle(), &rect, edge, sides); }

  void UsePen(TColor color) {
    canvas_.Pen().SetStyle(TPenStyle::psSolid);
    canvas_.Pen().SetColor(color);
  }

  void UseBrush(TColor color) {
    canvas_.Brush().SetStyle(TBrushStyle::bsSolid);
    canvas_.Brush().SetColor(color);
  }

  /// The inside is filled with the brush, which is still that of the face.
  void Box(const TRect& rect, TColor color) {
    UsePen(color);
    canvas_.Rectangle(rect);
  }

  void FillFace(const TRect& rect, bool checkered) {
    if (IsOneOf(style_, ubsExplorer, ubsExplorerColored)) return;
    UseBrush(color_);
    if (checkered) canvas_.Brush().SetBitmap(&VUXApplication().GetBrushBitmap(color_));
    canvas_.FillRect(rect);
  }

  /// A dark line all round. Of two such lines only the outer one has its corners cut.
  void DrawOutline(const TRect& rect, UINT extra_flags) {
    Edge(rect, BDR_SUNKENOUTER, BF_SOFT | BF_TOPLEFT | extra_flags);
    Edge(rect, BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
    if (style_ != ubsWin31 || !flags_.Contains(bffCutCorners)) return;
    flags_.Exclude(bffCutCorners);
    for (const int x : {rect.left, rect.right - 1}) {
      for (const int y : {rect.top, rect.bottom - 1}) canvas_.SetPixel(x, y, clBtnFace);
    }
  }

  void DrawBorder(const TRect& rect) {
    if (VUXDrawBtnIsFlat(style_)) return DrawFlatBorder(rect);
    switch (style_) {
      case ubsWin31:
        return DrawDeepBorder(rect);
      case ubsWin40:
        return flags_.Contains(bffStandardBorder) ? DrawStandardBorder(rect) : DrawPushBorder(rect);
      case ubsDelphi:
        return DrawBoxedBorder(rect);
      case ubsIntegrated:
        return DrawIntegratedBorder(rect);
      default:
        return;
    }
  }

  void DrawDeepBorder(const TRect& rect) {
    DrawOutline(rect, 0);
    if (Pressed()) return Edge(Inset(rect), BDR_SUNKENINNER, BF_TOPLEFT);
    Edge(Inset(rect), BDR_RAISEDINNER, BF_RECT);
    Edge(Inset(rect, 2), BDR_RAISEDINNER, BF_RECT);
  }

  void DrawStandardBorder(TRect rect) {
    if (Pressed() && flags_.Contains(bffSunkenEdge)) return Edge(rect, EDGE_SUNKEN, BF_RECT);
    VUXDrawStdFrame(canvas_, rect, Pressed() ? TVUXBorderStyle::lsLowered : TVUXBorderStyle::lsRaisedspb, BF_RECT);
  }

  void DrawPushBorder(const TRect& rect) {
    if (Pressed()) {
      Box(rect, clBlack);
      Box(Inset(rect), clGray);
      UsePen(clBlack);
    } else if (flags_.Contains(bffFocused)) {
      Edge(rect, BDR_RAISEDOUTER, BF_SOFT | BF_RECT);
      Edge(Inset(rect), BDR_RAISEDINNER, BF_BOTTOMRIGHT);
    } else {
      DrawStandardBorder(rect);
    }
  }

  void DrawBoxedBorder(const TRect& rect) {
    canvas_.Brush().SetStyle(TBrushStyle::bsClear);
    Box(rect, clBlack);
    const TRect inner = Inset(rect);
    if (!Pressed()) return Edge(inner, BDR_RAISEDINNER, BF_RECT);
    UsePen(clGray);
    canvas_.Polyline({inner.TopLeft(), {inner.right, inner.top}});
    canvas_.Polyline({inner.TopLeft(), {inner.left, inner.bottom}});
  }

  void DrawFlatBorder(TRect rect) {
    if (!Pressed() && !mouse_over_) return FillFace(rect, false);
    if (IsOneOf(style_, ubsNavigator, ubsDelphiFlat)) {
      canvas_.Rectangle(rect);
      rect = Inset(rect);
    }
    Edge(rect, Pressed() ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
  }

  void DrawIntegratedBorder(const TRect& rect) {
    if (Pressed()) return Box(rect, clGray);
    const TPoint corner(rect.right - 2, rect.bottom - 2);
    Box(rect, clBlack);
    UsePen(clBtnFace);
    canvas_.Polyline({{corner.x, rect.top}, rect.TopLeft(), {rect.left, rect.bottom - 1}});
    Box(Inset(rect), clWhite);
    UsePen(clGray);
    canvas_.Polyline({{corner.x, rect.top + 1}, corner, {rect.left, corner.y}});
  }

  void DrawFocus(const TRect& rect) {
    UseBrush(clBlack);
    UsePen(clGray);
    canvas_.DrawFocusRect(rect);
  }

  TCanvas& canvas_;
  TVUXUserButtonStyle style_;
  TVUXButtonState state_;
  TVUXFaceFlags flags_;
  TColor color_;
  bool mouse_over_;
};

TVUXUserButtonStyle ResolveStyle(TVUXUserButtonStyle style, bool use_themes) {
  if (use_themes) return style == ubsAutoDetect ? ubsWinXP : style;
  switch (style) {
    case ubsWinXP:
      return ubsWin40;
    case ubsWinXPCombo:
      return ubsIntegrated;
    case ubsWinXPTool:
      return ubsExplorerColored;
    default:
      return style;
  }
}

struct TThemePart {
  const wchar_t* class_name;
  int id;
};

TThemePart ThemePartOf(TVUXUserButtonStyle style, TVUXFaceFlags flags) {
  if (style == ubsWinXP) return {L"BUTTON", BP_PUSHBUTTON};
  if (style == ubsWinXPCombo) return {L"COMBOBOX", CP_DROPDOWNBUTTON};
  if (!flags.Contains(bffSplit)) return {L"TOOLBAR", TP_BUTTON};
  return {L"TOOLBAR", flags.Contains(bffDropDown) ? TP_SPLITBUTTONDROPDOWN : TP_SPLITBUTTON};
}

/// Combo-box and toolbar buttons number their first four states as push buttons do.
int ThemeStateOf(TVUXUserButtonStyle style, TVUXButtonState state, TVUXFaceFlags flags, bool mouse_over) {
  if (VUXIsDisabledState(state)) return PBS_DISABLED;
  if (VUXIsPressedState(state)) return PBS_PRESSED;
  if (mouse_over || flags.Contains(bffHot)) return PBS_HOT;
  return style == ubsWinXP && flags.Contains(bffDefault) ? PBS_DEFAULTED : PBS_NORMAL;
}

}  // namespace

TRect VUXDrawButtonFace(const TWinControl* control, TCanvas& canvas, const TRect& rect, const TVUXFaceLook& look) {
  TVUXFaceLook resolved = look;
  resolved.style = ResolveStyle(look.style, VUXApplication().GetUseXPThemes());
  if (!IsOneOf(resolved.style, ubsWinXP, ubsWinXPCombo, ubsWinXPTool)) {
    return VUXDrawClassicButtonFace(canvas, rect, resolved);
  }

  // In the rectangle itself, as the system's own button is drawn: the visual styles draw the push button's border
  // on its outermost pixels, which a face one pixel larger on every side would cut away.
  const auto [style, state, flags, color, mouse_over] = resolved;
  const TThemePart part = ThemePartOf(style, flags);
  const TVUXTheme theme =
      control != nullptr ? TVUXTheme(*control, part.class_name) : TVUXTheme(nullptr, part.class_name);
  theme.DrawBackground(canvas.Handle(), part.id, ThemeStateOf(style, state, flags, mouse_over), rect, nullptr);
  const TRect content = Inset(rect, kContentInset);
  if (flags.Contains(bffFocused)) {
    canvas.Brush().SetStyle(TBrushStyle::bsSolid);
    canvas.DrawFocusRect(content);
  }
  return content;
}

TRect VUXDrawClassicButtonFace(TCanvas& canvas, const TRect& rect, const TVUXFaceLook& look) {
  const TVUXUserButtonStyle style = look.style != ubsAutoDetect ? look.style : NewStyleControls ? ubsWin40 : ubsWin31;
  return TClassicFace(canvas, look.mouse_over, style, look.state, look.flags, look.color).Draw(rect);
}

bool VUXDrawBtnFaceExt(const TWinControl* control, TCanvas& canvas, bool mouse_over, TRect& rect,
                       TVUXUserButtonStyle style, TVUXButtonState state, TVUXFaceFlags flags, TColor color) {
  rect = VUXDrawButtonFace(control, canvas, rect, {style, state, flags, color, mouse_over});
  return true;
}

bool VUXDrawBtnFace(TCanvas& canvas, bool mouse_over, TRect& rect, TVUXUserButtonStyle style, TVUXButtonState state,
                    TVUXFaceFlags flags, TColor color) {
  rect = VUXDrawClassicButtonFace(canvas, rect, {style, state, flags, color, mouse_over});
  return true;
}

}  // namespace vux
