#pragma once

// Types, names and routines that all kinds of button share.

#include <vux/core/base/VUXButtonStyles.h>
#include <vux/core/glyphs/VUXGlyph.h>

#include <optional>

namespace vux {

class TControl;
class TCustomAction;
class TPopupMenu;

/// A button's own picture, or one that the library brings.
VUX_ENUM(TVUXGlyphKind, gkCustom, gkEllipsis, gkFile, gkFolder, gkCalculator, gkCalender, gkSearch, gkColor, gkFont);

/// Holds nothing. A property of this type gives the editor of a button's faces a line in the inspector.
class TVUXButtonFace : public TObject {
  VUX_CLASS(TVUXButtonFace, TObject);
};

// Properties that buttons stream by hand.
inline constexpr char IDS_BUTTONFACE[] = "ButtonFace";
inline constexpr char IDS_BUTTONFACEINDICES[] = "ButtonFaceIndices";
inline constexpr char IDS_BUTTONFACEINDICESNEW[] = "ButtonFaceIndicesNew";
inline constexpr char IDS_BUTTONFACEINDICESNEW2[] = "ButtonFaceIndicesNew2";
inline constexpr char IDS_BUTTONFACETRANSCOL[] = "ButtonFaceTransCol";
inline constexpr char IDS_BUTTONFACETRANSCOLNEW[] = "ButtonFaceTransColNew";
inline constexpr char IDS_UNCOLORMAIN[] = "UnColorMain";
inline constexpr char IDS_TRANSPARENT[] = "Transparent";

/// The built-in picture of 13 x 14 pixels, whose bottom left pixel is of the background colour. Empty for gkCustom.
TBitmap VUXGetGlyphKind(TVUXGlyphKind kind);

/// The width of a face's border, which is the same in every state.
int VUXGetButtonBevel(TVUXUserButtonStyle style);

/// How glyphs are shown on such a face.
TVUXGlyphStyle VUXGlyphStyleOf(TVUXUserButtonStyle style);

/// Whether the face may leave part of its rectangle unpainted.
bool VUXFaceNeedsBackground(TVUXUserButtonStyle style);

/// The action's image on clFuchsia, if it has one.
std::optional<TBitmap> VUXActionGlyph(const TCustomAction& action);

/// Shows a menu under a button or at its right, `indent` pixels along that edge. When it has closed, drops the mouse
/// messages that wait for the button, so that the click which closed it does not open it again.
void VUXDropMenu(TControl& button, TPopupMenu& menu, bool at_right, int indent);

}  // namespace vux
