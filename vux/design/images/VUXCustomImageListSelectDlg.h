#pragma once

#include <vux/design/services/VUXEditorDialog.h>
#include <vux/platform/graphics/Bitmap.h>

namespace vux {

class IDesigner;
class TComboBox;
class TLabel;
class TVUXCustomImageList;
class TVUXListBox;

/// Lets the user pick an image source (the global lists, and with a designer those of the form), a strip of it and an
/// image, or several images of one list. It only shows and keeps the choice; the caller reads it after OK.
class TVUXCustImgListSelectDlg : public TVUXEditorDialog {
  VUX_CLASS(TVUXCustImgListSelectDlg, TVUXEditorDialog);

 public:
  TVUXCustImgListSelectDlg();

  IDesigner* Designer() const { return designer_; }
  void SetDesigner(IDesigner* value);

  /// The current list; null after "Clear".
  TVUXCustomImageList* ImageList() const { return image_list_; }
  /// Makes the list current and shows its strips or pictures, the first strip's when it has strips.
  void SetImageList(TVUXCustomImageList* list);

  void SetMultiSelect(bool value);
  /// Shows the current list's strips in `cmb`, or its pictures in `lb` when it has single pictures.
  void SetLabels();
  /// Shows the images of strip `index`; in any case selects the first line of `lb`, if there is one.
  void SetListIndex(int index);
  /// Lists the global image sources and, with a designer, those of the form, and selects the current list's line.
  void AddImageLists();
  /// Without a designer the user cannot choose another list: the sources show the current one alone.
  void ShowOnlyCurrentList();
  /// Adds the line of the form's component of that name.
  void GetLists(std::string_view name);

  TVUXListBox& Sources() const { return *sources_; }
  TComboBox& Strips() const { return *strips_; }
  TVUXListBox& Pictures() const { return *pictures_; }

 protected:
  void AfterConstruction() override;

 private:
  void AddSource(TVUXCustomImageList& list, std::string_view name);
  void SourceClick();
  void DrawPicture(int index, const TRect& rect, TOwnerDrawState state);

  TWeakRef<IDesigner> designer_;
  TWeakRef<TVUXCustomImageList> image_list_;
  TBitmap picture_;  // a scratch picture for the owner drawing
  TVUXListBox* sources_ = nullptr;
  TComboBox* strips_ = nullptr;
  TLabel* strips_label_ = nullptr;
  TVUXListBox* pictures_ = nullptr;
};

}  // namespace vux
