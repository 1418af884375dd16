#include <vux/controls/base/VUXControlRoutines.h>

#include <vux/core/base/VUXConst.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/windowing/Form.h>
#include <limits>

namespace vux {

std::string VUXUniqueName(std::string_view base_name, const TComponent* owner) {
  if (base_name.starts_with('T') || base_name.starts_with('t')) base_name.remove_prefix(1);
  // The search ends at the largest number, whose name is given even if it is taken, before the count would wrap.
  for (int number = 1;; ++number) {
    std::string name = std::string(base_name) + std::to_string(number);
    if (owner == nullptr || number == std::numeric_limits<int>::max() || owner->FindComponent(name) == nullptr) {
      return name;
    }
  }
}

void VUXFocusByAccelerator(TMessage& message, const TControl& label, bool show_accel_char, TWinControl* focus_control) {
  if (!show_accel_char || !label.Enabled() || !IsAccel(message.CharCode(), label.Caption())) return;
  if (focus_control == nullptr || !focus_control->CanFocus()) return;
  message.Result = 1;
  focus_control->SetFocus();
}

void VUXCreateHandle(TWinControl* control) {
  if (control != nullptr) control->CreateHandle();
}

int VUXCheckForFormComponent(const TComponent* owner, const TClassInfo* type) {
  if (type == nullptr || dynamic_cast<const TForm*>(owner) == nullptr) return -1;
  for (int index = 0; index < owner->ComponentCount(); ++index) {
    if (owner->Components(index)->InheritsFrom(*type)) return index;
  }
  return -1;
}

TVUXDrawTextStyles VUXTextStyleOf(const TControl& control) {
  return {control.Enabled() ? TVUXDrawTextStyle::dtEnabled : TVUXDrawTextStyle::dtDisabled};
}

void VUXMakeFontTurnable(TFont& font, int angle) {
  if (angle != 0 && !VUXIsTrueTypeFont(font)) font.SetName(VUX_DEFAULTFONT);
}

void VUXDrawDashedFrame(TCanvas& canvas, TSize size) {
  TPen& pen = canvas.Pen();
  pen.SetColor(clBlack);
  pen.SetWidth(1);
  pen.SetStyle(TPenStyle::psDash);
  pen.SetMode(TPenMode::pmCopy);
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  canvas.Rectangle({TPoint(), size});
  pen.SetStyle(TPenStyle::psSolid);  // or the next bevel would be dashed too
}

void VUXFillWithBrush(TCanvas& canvas, const TRect& area, TColor color) {
  canvas.Brush().SetColor(color);
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.FillRect(area);
}

}  // namespace vux
