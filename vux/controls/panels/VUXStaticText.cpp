/*
 * Keeps a caption's window as large as its text and sends its accelerator key to another control.
 * A new parent, a switch of AutoSize, a change notification and the end of loading all lead to
 * CorrectBounds, which measures the caption and resizes the window. These steps can run code that
 * destroys the control, so a TLifeGuard is taken before them and asked before the object is
 * touched again.
 */
#include <vux/controls/panels/VUXStaticText.h>

#include <vux/controls/base/VUXControlRoutines.h>
#include <vux/core/drawing/VUXMeasureText.h>

namespace vux {

void TVUXStaticText::Describe(TClassBuilder<Self>& type) {
  type.Publish({"About", "Alignment"});
  type.Publish("AutoSize").Default(true);
  type.Publish({"BackFX", "Bevel", "FillObject"});
  type.Publish("FocusControl", &Self::FocusControl, &Self::SetFocusControl);
  type.Publish("FontFX");
  type.Publish(kImageProperties);
  type.Publish("MultiLine", &Self::MultiLine, &Self::SetMultiLine).Default(false);
  type.Publish("Options", &Self::Options, &Self::SetOptions).Default(TVUXLabelOptions());
  type.Publish("ShowAccelChar", &Self::ShowAccelChar, &Self::SetShowAccelChar).Default(true);
  type.Publish({"Transparent", "TransparentBorder"});
  type.Publish(kHoverEvents);
  type.Publish("Caption");
  type.Publish(kPanelProperties);
  type.Publish("UseDockManager");
  type.Publish(kPanelEvents);
}

TVUXStaticText::TVUXStaticText() {
  ExcludeStyle({csAcceptsControls});
  // Calls the base directly, past the override below, so that no measuring starts during
  // construction.
  Base::SetAutoSize(true);
}

void TVUXStaticText::SetParent(TWinControl* parent) {
  const TLifeGuard alive(this);
  Base::SetParent(parent);
  if (alive) CorrectBounds();
}

void TVUXStaticText::SetAutoSize(bool value) {
  if (value == AutoSize()) return;
  const TLifeGuard alive(this);
  Base::SetAutoSize(value);
  if (alive) CorrectBounds();
}

void TVUXStaticText::GetChange(TObject* sender) {
  const TLifeGuard alive(this);
  // Resized first, so that the base handles the change with the new size in place.
  CorrectBounds();
  if (alive) Base::GetChange(sender);
}

void TVUXStaticText::Loaded() {
  const TLifeGuard alive(this);
  Base::Loaded();
  if (alive) CorrectBounds();
}

void TVUXStaticText::CorrectBounds() {
  // Calls that come during loading are dropped here. Loaded makes up for them with one
  // measurement.
  if (Parent() == nullptr || !AutoSize() || IsLoading()) return;
  const TLifeGuard alive(this);
  const UINT flags = VUXMeasuringFlags(GetOptionsFlag() | DrawTextBiDiModeFlags(GetOptionsFlag()));
  const TRect needed =
      VUXDrawTextCalc(GetLabelText(), &FontFX(), ClientRect(), Font(), false, show_accel_char_, BevelExt(), flags);
  // The right and bottom edges serve as width and height because the client area starts at 0, 0.
  if (alive) SetSize(needed.right, needed.bottom);
}

void TVUXStaticText::DrawCaption(const TRect& rect, TVUXAlignment alignment) {
  DrawCaptionText(rect, alignment, multi_line_, show_accel_char_, GetOptionsFlag());
}

void TVUXStaticText::Dispatch(TMessage& message) {
  if (message.Msg == CM_DIALOGCHAR) return VUXFocusByAccelerator(message, *this, show_accel_char_, focus_control_);
  Base::Dispatch(message);
}

}  // namespace vux
