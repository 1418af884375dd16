#pragma once

#include <vux/core/appearance/VUXShape.h>
#include <vux/core/base/VUXFillStyles.h>

#include <optional>
#include <string>

// The entry routines: the one door through which property and component editors open an editor dialog. Each shows its
// dialog modally on a copy of the argument. Those that answer a bool change the argument only when that is true, for
// OK. The routines of the list editors are declared beside those editors, the small pickers in VUXCPPickers.h.

namespace vux {

class TComponent;
class TStrings;
class TVUX3DCaption;
class TVUXBevel;
class TVUXButtonLayout;
class TVUXCaption;
class TVUXCustom3DButton;
class TVUXDateTime;
class TVUXFillObject;
class TVUXFxCaption;
class TVUXGlyphTextLayout;
class TVUXGradient;
class TVUXLED;
class TVUXLEDCustomLabel;
class TVUXShapeFill;
class TVUXSmallBar;
class TVUXTeeth;
class TVUXTransparent;
class TVUXWave;

// Appearance objects
bool VUXCPGetBevel(TVUXBevel& bevel);
bool VUXCPGetBrush(TBrush& brush);
bool VUXCPGetButtonLayout(TVUXButtonLayout& layout);
bool VUXCPGetFillObject(TVUXFillObject& fill);
bool VUXCPGetFont3D(TVUX3DCaption& effect);
/// Leaves PosX and PosY as they are.
bool VUXCPGetFontFx(TVUXFxCaption& effect);
bool VUXCPGetGlyphTextLayout(TVUXGlyphTextLayout& layout);
bool VUXCPGetGradient(TVUXGradient& gradient);
/// The preview takes Transparent and Color from `model`, if there is one.
bool VUXCPGetLED(TVUXLED& led, const TVUXLEDCustomLabel* model = nullptr);
bool VUXCPGetShadow(TVUXShadow& shadow);
bool VUXCPGetShapeFill(TVUXShapeFill& fill);
bool VUXCPGetSimpleBevel(TVUXSimpleBevel& bevel);
bool VUXCPGetSmallBar(TVUXSmallBar& bar);
bool VUXCPGetTeeth(TVUXTeeth& teeth);
bool VUXCPGetTransparent(TVUXTransparent& transparent);
bool VUXCPGetVUXCaption(TVUXCaption& caption, bool offer_multi_line);

// Values. On Cancel a Pick routine answers nothing and a Get routine the old value.
std::optional<TVUXBitmapStyle> VUXCPPickBitmapStyle(TVUXBitmapStyle style);
std::optional<TVUXShapeType> VUXCPPickShape(TVUXShapeType shape);
inline TVUXBitmapStyle VUXCPGetBitmapStyle(TVUXBitmapStyle style) {
  return VUXCPPickBitmapStyle(style).value_or(style);
}
inline TVUXShapeType VUXCPGetShape(TVUXShapeType shape) { return VUXCPPickShape(shape).value_or(shape); }

// Texts
/// The strings editor without its Code button.
bool VUXCPGetStrings(TStrings& strings);
bool VUXCPGetDateTimeFormat(std::string& format);
/// Raises EConvertError for a date that does not exist, and then changes nothing.
bool VUXCPGetDateTime(TVUXDateTime& date_time);
bool VUXCPGetMask(std::string& mask);
/// For the Filter of a file dialog.
bool VUXCPGetFileFilter(std::string& filter);

// The rest
/// Generates the button's three pictures, and gives it their size.
bool VUXCPGetButtonFace3D(TVUXCustom3DButton& button);
bool VUXCPGetWave(TVUXWave& wave);
void VUXCPShowAboutDlg(TComponent* owner, std::string_view text);

}  // namespace vux
