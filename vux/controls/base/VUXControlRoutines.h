#pragma once

// Small services for controls and their editors.

#include <vux/core/base/VUXTextStyles.h>
#include <vux/platform/graphics/Color.h>
#include <vux/platform/runtime/Types.h>

#include <string>
#include <string_view>

namespace vux {

class TCanvas;
class TClassInfo;
class TComponent;
class TControl;
class TFont;
class TWinControl;
struct TMessage;

/// `base_name` without a leading T, and with the lowest number that makes it the name of no component of `owner`.
std::string VUXUniqueName(std::string_view base_name, const TComponent* owner);

/// Answers CM_DIALOGCHAR for a label: where it shows accelerators, is enabled and its caption marks the key, the key
/// is claimed and `focus_control` gets the focus, if it can take it.
void VUXFocusByAccelerator(TMessage& message, const TControl& label, bool show_accel_char, TWinControl* focus_control);

/// Makes the window of a control that is not shown yet. Accepts null.
void VUXCreateHandle(TWinControl* control);

/// The index of a form's first component of that class or a descendant; -1 if there is none or `owner` is no form.
int VUXCheckForFormComponent(const TComponent* owner, const TClassInfo* type);

/// The drawing option for the caption of an enabled or a disabled control.
TVUXDrawTextStyles VUXTextStyleOf(const TControl& control);

/// Only a TrueType font can be turned, so with an `angle` any other is replaced by VUX_DEFAULTFONT.
void VUXMakeFontTurnable(TFont& font, int angle);

/// The outline by which the designer shows a control that paints nothing.
void VUXDrawDashedFrame(TCanvas& canvas, TSize size);

/// Fills `area`, and leaves the brush solid in that colour for whatever is drawn next.
void VUXFillWithBrush(TCanvas& canvas, const TRect& area, TColor color);

}  // namespace vux
