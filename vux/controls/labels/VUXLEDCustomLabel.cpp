/*
 * Shows text or a zero-padded number as LED digits and, with AutoSize on, takes the size that the
 * digits need. A change of caption or of AutoSize goes through GetChange, which resizes first and
 * then hands on to the base. Paint draws the bevel, renders the digits into a bitmap and copies
 * that to the canvas. The label's Color is pushed into led_ before each painting, so both use one
 * background.
 */
#include <vux/controls/labels/VUXLEDCustomLabel.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/GdiHandles.h>

namespace vux {

void TVUXLEDCustomLabel::Describe(TClassBuilder<Self>& type) {
  type.Declare("Color").Default(clBlack);
  type.Declare("Digits", &Self::Digits, &Self::SetDigits).Default(2);
  type.Declare("LED", &Self::LED);
  type.Declare("Style", &Self::Style, &Self::SetStyle).Default(TVUXLEDStyle::lsString);
  type.Declare("Transparent").Default(false);
  type.Declare("Value", &Self::Value, &Self::SetValue).Default(0);
}

TVUXLEDCustomLabel::TVUXLEDCustomLabel() {
  DisableTransMode();
  SetColor(clBlack);
  ForwardChangesOf(led_);
}

// The size is not worked out again here: ValueString gives exactly digits_ characters whatever the
// number, so a new value cannot change the bounds.
void TVUXLEDCustomLabel::SetValue(int value) {
  if (StoreIfChanged(value_, value) && style_ == TVUXLEDStyle::lsInteger) InvalidateControl();
}

void TVUXLEDCustomLabel::SetDigits(std::uint8_t value) {
  if (value != 0) StoreAndNotify(digits_, value);
}

void TVUXLEDCustomLabel::SetAutoSize(bool value) {
  if (value == AutoSize()) return;
  Base::SetAutoSize(value);
  GetChange(nullptr);
}

// The zeros go in after a minus sign. With three digits, 7 gives "007", -5 gives "-05" and 1000
// gives "---".
std::string TVUXLEDCustomLabel::ValueString(int value) const {
  std::string text = std::to_string(value);
  if (text.size() > digits_) return std::string(digits_, '-');
  text.insert(value < 0 ? 1 : 0, digits_ - text.size(), '0');
  return text;
}

std::string TVUXLEDCustomLabel::GetLabelText() const {
  return style_ == TVUXLEDStyle::lsInteger ? ValueString(value_) : Caption();
}

void TVUXLEDCustomLabel::CalcBoundsRect() {
  const TRect needed = led_.CalcBoundsRect(GetLabelText(), BevelExt());
  SetSize(needed.right, needed.bottom);
}

void TVUXLEDCustomLabel::GetChange(TObject* sender) {
  if (AutoSize() && !IsLoading()) CalcBoundsRect();
  Base::GetChange(sender);
}

void TVUXLEDCustomLabel::Loaded() {
  Base::Loaded();
  if (AutoSize()) CalcBoundsRect();
}

void TVUXLEDCustomLabel::Dispatch(TMessage& message) {
  if (message.Msg == CM_TEXTCHANGED) return GetChange(nullptr);
  if (message.Msg == CM_COLORCHANGED) ShareColor();
  Base::Dispatch(message);
}

/// Without a notification: the label is being repainted anyway.
void TVUXLEDCustomLabel::ShareColor() {
  const TScopedValue silence(led_.OnChange, TNotifyEvent());
  led_.SetBackColor(Color());
}

void TVUXLEDCustomLabel::Paint() {
  if (IsLoading()) return;
  const TRect area = Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
  if (area.IsEmpty()) return;
  // The bitmap holds only the part that is painted: a label may be larger than any bitmap.
  const TRect shown = area.Intersection(Canvas().ClipRect());
  if (shown.IsEmpty()) return;
  ShareColor();
  TBitmap display(shown.Size());
  {
    // Moves the origin so that the digits can be laid out for the whole area while the bitmap
    // holds a part. If the area starts at x = 2 and the shown part at x = 50, drawing begins at
    // -48.
    const TOriginShift to_area(display.Canvas().Handle(), area.TopLeft() - shown.TopLeft());
    const TRect whole({}, area.Size());
    display.Canvas().FillRect(whole, Color());
    led_.PaintLED(display.Canvas(), whole, GetLabelText(), Enabled());
  }
  if (Transparent()) {
    display.SetTransparent(true);
    display.SetTransparentColor(Color());
  }
  Canvas().Draw(shown.left, shown.top, display);
}

}  // namespace vux
