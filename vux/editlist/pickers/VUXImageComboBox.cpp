/*
 * Draws a combo box item as a picture with text and, for items of variable height, works out the
 * room that both need. Drawing and measuring take their text from GetItemString, so a descendant
 * that overrides it changes both together. Changes of the pictures, the layout and the 3D font all
 * arrive at GetIMLChange, which decides between a repaint and a new window.
 */
#include <vux/editlist/pickers/VUXImageComboBox.h>

#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/editlist/pickers/VUXImageItemsImpl.h>

#include <algorithm>

namespace vux {
namespace {

constexpr int kPadding = 2;
/// What the list's border and scroll bar take from the width of a wrapped text.
constexpr int kListFurniture = 14;

}  // namespace

template class TVUXImageItems<TVUXCustomComboBox>;

void TVUXCustomImageComboBox::Describe(TClassBuilder<Self>& type) {
  DeclareImageItems(type);
  type.Publish({"About", "Options", "Delimiter"});
  type.Publish("Font3D", &Self::Font3D);
  type.Publish({"ImageList", "ListIndex", "Layout", "DefaultItem", "ImagesOnly", "ItemIndex", "Items"});
  type.Publish("MultiLine", &Self::MultiLine, &Self::SetMultiLine).Default(false);
  type.Publish({"Align",         "Color",         "Ctl3D",      "DragCursor",     "DragMode",
                "DropDownCount", "DropDownWidth", "Enabled",    "Flat",           "FocusControl",
                "Font",          "ImeMode",       "ImeName",    "ItemHeight",     "MaxLength",
                "ParentColor",   "ParentCtl3D",   "ParentFont", "ParentShowHint", "PopupMenu",
                "ShowHint",      "Sorted",        "TabOrder",   "TabStop",        "Visible"});
  type.Publish({"OnSelect", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDrawItem", "OnEndDrag", "OnEnter",
                "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMeasureItem", "OnMouseDown", "OnMouseMove",
                "OnMouseUp", "OnStartDrag"});
  type.Publish(kComboPlacement);
}

TVUXCustomImageComboBox::TVUXCustomImageComboBox() : Base(" ") {
  // The 3D font reports to the same handler as the pictures, and GetIMLChange tells them apart by
  // the sender.
  font_3d_.OnChange = {this, &Self::GetIMLChange};
  SetStyle(csOwnerDrawFixed);
}

void TVUXCustomImageComboBox::SetMultiLine(bool value) {
  if (vux::StoreIfChanged(multi_line_, value) && !IsDesigning()) Invalidate();
}

void TVUXCustomImageComboBox::GetIMLChange(TObject* sender) {
  const bool is_source = sender != &font_3d_ && sender != &Layout();
  // Windows asks for the heights of variable items when they are added, so a repaint would keep
  // the old ones. A new window has every item measured again for the new pictures.
  if (is_source && HasVariableHeights()) {
    RecreateWnd();
  } else {
    Invalidate();
  }
}

// With the item "Open|3" the text is "Open" under lboCheckImageNr and "Open|3" without it.
std::string TVUXCustomImageComboBox::GetItemString(int index) const {
  if (ImagesOnly() || !HasItem(index)) return {};
  return Options().Contains(lboCheckImageNr) ? GetStringValue(index) : Items()[index];
}

void TVUXCustomImageComboBox::DrawItem(int index, const TRect& rect, TOwnerDrawState) {
  using enum TVUXDrawTextStyle;
  // A painted copy shows the value of the bound data, not the item asked for. Here GetFieldValue
  // gives -1, for which the text is empty.
  const int shown = InState(csPaintCopy) ? GetFieldValue() : index;
  DrawPictureAndText(shown, GetItemString(shown), font_3d_, {rect.left + 1, rect.top, rect.right, rect.bottom - 1},
                     multi_line_, {Enabled() ? dtEnabled : dtDisabled}, DrawTextBiDiModeFlags(0));
}

// Only ever raises the height it is given. For a control 200 wide, a picture of 32 by 32 and a
// spacing of 4, the height becomes at least 34 and the text wraps within 200 - 14 - 38 = 148; if
// it then needs 45, the height is 45.
void TVUXCustomImageComboBox::MeasureItem(int index, int& height) {
  // A new window has no current item yet.
  if (index < 0 || (index == ItemIndex() && !InState(csCreating))) return;
  int picture_room = 0;
  if (const std::optional<TSize> picture = PictureSize(index)) {
    height = std::max<int>(height, picture->cy + kPadding);
    picture_room = picture->cx + Layout().Spacing() + kPadding;
  }
  const std::string text = GetItemString(index);
  if (!multi_line_ || text.empty()) return;
  // The lower bound of 0 keeps a wide picture in a narrow control from giving a negative width.
  const TRect room(0, 0, std::max(Width() - kListFurniture - picture_room, 0), 0);
  const TRect wrapped = VUXDrawTextCalc(text, &font_3d_, room, Font(), true, false, 0, DT_EXPANDTABS | DT_WORDBREAK);
  height = std::max(height, wrapped.Height());
}

}  // namespace vux
