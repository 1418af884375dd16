#include <vux/editlist/pickers/VUXImageListBox.h>

#include <vux/editlist/pickers/VUXImageItemsImpl.h>

#include <algorithm>

namespace vux {
namespace {

constexpr int kPadding = 2;

}  // namespace

template class TVUXImageItems<TVUXCustomListBox>;

void TVUXCustomImageListBox::Describe(TClassBuilder<Self>& type) {
  DeclareImageItems(type);
  type.Publish({"Delimiter", "Options", "DefaultItem"});
}

TVUXCustomImageListBox::TVUXCustomImageListBox() : Base("") { Font3D().OnChange = {this, &Self::GetIMLChange}; }

std::string TVUXCustomImageListBox::ShownText(int index) const {
  return Options().Contains(lboCheckImageNr) ? GetStringValue(index) : Items()[index];
}

void TVUXCustomImageListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState) {
  TVUXDrawTextStyles style = TextStyle();
  if (EllipsisFlag() != 0) style.Include(TVUXDrawTextStyle::dtRectClip);
  DrawPictureAndText(index, ShownText(index), Font3D(), ContentRect(rect), MultiLine(), style,
                     DrawTextBiDiModeFlags(DT_NOPREFIX) | EllipsisFlag());
}

void TVUXCustomImageListBox::MeasureItem(int index, int& height) {
  if (index < 0) return Base::MeasureItem(index, height);
  const int picture_height = GetImageHeight(index);
  int needed = picture_height;
  if (const std::string text = ShownText(index); !text.empty()) {
    const int wrap_width = ClientWidth() - GetImageWidth(index) - 2 * kPadding;
    const int text_height = (MultiLine() ? MeasureText(text, wrap_width) : MeasureText(text)).cy;
    const int picture_room =
        picture_height > 0 ? picture_height + Layout().Spacing() + kPadding + Layout().OffsetY() : 0;
    needed = IsTextAboveOrBelow() ? picture_room + text_height : std::max(picture_height, text_height);
  }
  height = height >= needed ? ItemHeight() : needed;
}

int TVUXCustomImageListBox::GetHorzExtent(int index) {
  const bool is_beside = ImageList() != nullptr && ImageList()->Count() > 0 && !IsTextAboveOrBelow();
  const int picture_room = is_beside ? GetImageWidth(index) + Layout().Spacing() : 0;
  return MeasureText(Items()[index]).cx + kPadding + Layout().OffsetX() + picture_room;
}

void TVUXImageListBox::Describe(TClassBuilder<Self>& type) {
  type.Publish({"ItemIndex", "ImageList", "ListIndex", "Items", "Layout", "ImagesOnly", "MultiLine", "Columns",
                "LargeTextOptions", "EditOptions", "OnEditShow", "OnEditMeasure", "OnEditChange", "OnEditHide",
                "AutoComplete", "VirtualMode", "OnData", "OnDataObject", "OnDataFind"});
}

}  // namespace vux
