#pragma once

#include <vux/core/appearance/VUXGlyphTextLayout.h>
#include <vux/core/base/VUXTextStyles.h>
#include <vux/core/containers/VUXImageListLink.h>
#include <vux/platform/stock/ListControl.h>

namespace vux {

class TVUX3DCaption;

/// lboImageListOrder gives item i picture i, whatever its number. lboCheckImageNr keeps the number out of the shown
/// text. lboCalcHeight measures the items one by one.
VUX_ENUM(TVUXImageBoxOption, lboImageListOrder, lboCheckImageNr, lboCalcHeight, lboTransparentImages);
using TVUXImageBoxOptions = TSet<TVUXImageBoxOption>;

/// What the image list box and the image combo box share. An item names its picture after a delimiter: "Open|3".
template <std::derived_from<TCustomListControl> Root>
class TVUXImageItems : public Root {
 public:
  using enum TVUXImageBoxOption;

  TVUXCustomImageList* ImageList() const { return link_.List(); }
  void SetImageList(TVUXCustomImageList* value);
  /// Which of the source's lists holds the pictures. Negative values are ignored.
  int ListIndex() const { return list_index_; }
  void SetListIndex(int value);

  /// The picture of an item without a delimiter.
  int DefaultItem() const { return default_item_; }
  void SetDefaultItem(int value) { this->StoreAndNotify(default_item_, value); }
  /// Changing it does not rewrite the items.
  char Delimiter() const { return delimiter_; }
  void SetDelimiter(char value) { this->StoreAndNotify(delimiter_, value); }
  TVUXImageBoxOptions Options() const { return options_; }
  void SetOptions(TVUXImageBoxOptions value);

  TVUXGlyphTextLayout& Layout() { return layout_; }
  const TVUXGlyphTextLayout& Layout() const { return layout_; }
  void SetLayout(const TVUXGlyphTextLayout& value) { layout_.Assign(value); }

  /// The control keeps one item without text for each picture. Switching it off empties the list.
  bool ImagesOnly() const { return images_only_; }
  void SetImagesOnly(bool value);

  /// -1 for none.
  int GetImageIndex(int index) const;
  /// Ignores an item that there is not.
  void SetImageIndex(int index, int image_index);

  void Loaded() override;
  void DefineProperties(TFiler& filer) override;

 protected:
  /// `blank_item` is the text of the items of ImagesOnly.
  explicit TVUXImageItems(std::string_view blank_item);

  template <class Class>
  static void DeclareImageItems(TClassBuilder<Class>& type) {
    using Box = TVUXImageItems;
    type.Declare("ImageList", &Box::ImageList, &Box::SetImageList).Stored(&Box::IsImageListStored);
    type.Declare("ListIndex", &Box::ListIndex, &Box::SetListIndex).Default(0);
    type.Declare("DefaultItem", &Box::DefaultItem, &Box::SetDefaultItem).Default(-1);
    type.Declare("Delimiter", &Box::Delimiter, &Box::SetDelimiter).Default('|');
    type.Declare("Options", &Box::Options, &Box::SetOptions).Default(kDefaultOptions);
    type.Declare("Layout", &Box::Layout);
    type.Declare("ImagesOnly", &Box::ImagesOnly, &Box::SetImagesOnly).Default(false);
    type.Declare("Items").Stored(&Box::IsItemsStored);
  }

  /// The pictures or their arrangement have changed. The sender is Layout or Font3D if it is one of those.
  virtual void GetIMLChange(TObject* sender) = 0;
  /// Switches between items of one height and measured ones.
  virtual void SetMeasuresItems(bool value) = 0;
  /// False while the items come from an event.
  virtual bool HoldsItems() const { return true; }

  /// With ImagesOnly, makes the items anew.
  void FillWithImages();

  /// The part before the delimiter; empty for an item that there is not.
  std::string TextBeforeDelimiter(int index) const;
  /// Nothing for an item that has no picture, or names one that the source lacks.
  std::optional<TSize> PictureSize(int index) const;
  int PictureCount() const;
  bool IsTextAboveOrBelow() const;

  void DrawPictureAndText(int index, std::string_view text, TVUX3DCaption& font_3d, const TRect& rect, bool word_wrap,
                          TVUXDrawTextStyles style, UINT flags);

 private:
  static constexpr TVUXImageBoxOptions kDefaultOptions{lboImageListOrder, lboCheckImageNr};

  /// How the source names a picture.
  struct TPicturePlace {
    int list_index;
    int image_index;
  };

  std::optional<TPicturePlace> FindPicture(int index) const;
  void SourceChanged(TObject* sender);
  bool IsImageListStored() const { return link_.IsStoredByName(); }
  bool IsItemsStored() const { return !images_only_ && HoldsItems(); }

  TVUXImageListLink link_;
  TVUXGlyphTextLayout layout_;
  std::string_view blank_item_;
  int list_index_ = 0;
  int default_item_ = -1;
  TVUXImageBoxOptions options_ = kDefaultOptions;
  char delimiter_ = '|';
  bool images_only_ = false;
};

}  // namespace vux
