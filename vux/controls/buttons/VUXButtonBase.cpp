#include <vux/controls/buttons/VUXButtonBase.h>

#include <vux/platform/graphics/Artwork.h>
#include <vux/platform/graphics/ImageList.h>
#include <vux/platform/windowing/Action.h>
#include <vux/platform/windowing/ActionList.h>
#include <vux/platform/windowing/PopupMenu.h>
#include <vux/platform/windowing/WinControl.h>

#include <vux/controls/buttons/ButtonGlyphs.xpm>

namespace vux {

using enum TVUXUserButtonStyle;

TBitmap VUXGetGlyphKind(TVUXGlyphKind kind) {
  if (kind == TVUXGlyphKind::gkCustom) return {};
  constexpr TSize kCellSize(13, 14);
  const TBitmap strip = LoadArtwork(kButtonGlyphs);
  const TPoint cell((Ord(kind) - Ord(TVUXGlyphKind::gkEllipsis)) * kCellSize.cx, 0);
  TBitmap glyph(kCellSize, strip.PixelFormat());
  glyph.Canvas().CopyRect({TPoint(), kCellSize}, strip.Canvas(), {cell, kCellSize});
  return glyph;
}

int VUXGetButtonBevel(TVUXUserButtonStyle style) {
  if (style == ubsAutoDetect) style = NewStyleControls ? ubsWin40 : ubsWin31;
  if (style == ubsWin31) return 3;
  return IsOneOf(style, ubsWin40, ubsDelphi, ubsDelphiFlat, ubsNavigator, ubsIntegrated) ? 2 : 1;
}

TVUXGlyphStyle VUXGlyphStyleOf(TVUXUserButtonStyle style) {
  return IsOneOf(style, ubsFlatUnColored, ubsNavigator, ubsExplorer) ? TVUXGlyphStyle::gsExplorer
                                                                     : TVUXGlyphStyle::gsStandard;
}

bool VUXFaceNeedsBackground(TVUXUserButtonStyle style) {
  return IsOneOf(style, ubsExplorer, ubsExplorerColored, ubsWinXP, ubsWinXPCombo, ubsWinXPTool);
}

std::optional<TBitmap> VUXActionGlyph(const TCustomAction& action) {
  const TCustomImageList* images = action.ActionList() != nullptr ? action.ActionList()->Images() : nullptr;
  if (images == nullptr || action.ImageIndex() < 0 || action.ImageIndex() >= images->Count()) return std::nullopt;
  TBitmap glyph(images->Width(), images->Height());
  glyph.Canvas().FillRect({TPoint(), glyph.Size()}, clFuchsia);
  images->Draw(glyph.Canvas(), 0, 0, action.ImageIndex());
  return glyph;
}

void VUXDropMenu(TControl& button, TPopupMenu& menu, bool at_right, int indent) {
  const TPoint at = button.ClientToScreen(at_right ? TPoint(button.Width(), indent) : TPoint(indent, button.Height()));
  const HWND own_window = button.IsWindowed() ? button.AsWinControl()->WindowHandle() : nullptr;
  menu.Popup(at.x, at.y);

  MSG waiting;
  while (PeekMessageA(&waiting, own_window, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    if (waiting.message != WM_QUIT) continue;
    PostQuitMessage(static_cast<int>(waiting.wParam));  // it passes every filter
    break;
  }
  if (const HWND capture = GetCapture()) SendMessageA(capture, WM_CANCELMODE, 0, 0);
}

}  // namespace vux
