/*
 * Fills the list and combo boxes of a gallery page and reports the choices made in them. The
 * constructor registers the control classes; Loaded then looks the controls up by name, gives them
 * pictures and first selections, and attaches lambdas as event handlers. The click handlers of the
 * combo boxes and of the colour list end in Report, which writes to the Status label, while a
 * click on a column header sorts the rows.
 */
#include <examples/gallery/Page.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/editlist/EditListClasses.h>
#include <vux/editlist/combos/VUXComboBox.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/editlist/pickers/VUXColorPickers.h>
#include <vux/editlist/pickers/VUXDriveComboBox.h>
#include <vux/editlist/pickers/VUXFontSizeComboBox.h>
#include <vux/editlist/pickers/VUXImageComboBox.h>
#include <vux/editlist/pickers/VUXImageListBox.h>
#include <vux/editlist/pickers/VUXPrinterComboBox.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/stock/Label.h>

namespace vux::gallery {

class TListsPage : public TPage {
  VUX_CLASS(TListsPage, TPage);

 public:
  TListsPage() {
    RegisterClasses<TLabel>();
    RegisterEditListClasses();
  }

  void Loaded() override {
    Base::Loaded();
    // Both image controls are given a pointer to this one list, so it is created for the page and
    // not as a local, which would end with this method.
    TVUXBitmapList& pictures = *Create<TVUXBitmapList>(this);
    for (const TColor color : {clGreen, clNavy, clMaroon, clOlive}) pictures.AddItem().SetBitmap(Picture(color));
    Get<TVUXImageListBox>("ImageList").SetImageList(&pictures);
    Get<TVUXImageComboBox>("ImageCombo").SetImageList(&pictures);
    Get<TVUXImageComboBox>("ImageCombo").SetItemIndex(0);
    Get<TVUXComboBox>("Combo").SetItemIndex(1);
    Get<TVUXColorComboBox>("ColorCombo").SetSelectedColor(clTeal);
    auto& fonts = Get<TVUXFontComboBox>("FontCombo");
    // With no fonts to offer, Items()[0] would have nothing to read, so the selection is then left
    // alone.
    if (fonts.Count() > 0) fonts.SetSelectedFont(fonts.Items()[0]);
    Get<TVUXFontSizeComboBox>("FontSize").SetSelected(10);

    auto& columns = Get<TVUXListBox>("Columns");
    // Rows compare as text, column by column, so an age of 10 would come before one of 9: the ages compare as
    // numbers instead, through OnSSCompareItem.
    columns.OnHeaderSectionClick = [&columns](THeaderControl*, THeaderSection& section) {
      constexpr int kAgeColumn = 1;
      // Drops the comparison set by an earlier click on the age column; without this, the other
      // columns would go on being sorted by age.
      columns.OnSSCompareItem = nullptr;
      if (section.Index() == kAgeColumn) {
        columns.OnSSCompareItem = [&columns](TObject*, const std::string& row, const std::string& other,
                                             std::int8_t& result) {
          const int age = StrToIntDef(columns.GetPartString(row, kAgeColumn), 0);
          const int other_age = StrToIntDef(columns.GetPartString(other, kAgeColumn), 0);
          // Gives 1, 0 or -1: ages 10 and 9 give 1 - 0 = 1, and 9 and 10 give 0 - 1 = -1. Text
          // that is not a number has become 0 above and sorts as age 0.
          result = static_cast<std::int8_t>((age > other_age) - (age < other_age));
        };
      }
      columns.SpecialSort({section.Index()});
    };
    for (auto* box : std::initializer_list<TCustomListControl*>{
             &Get<TVUXComboBox>("Combo"), &Get<TVUXColorComboBox>("ColorCombo"), &Get<TVUXFontComboBox>("FontCombo"),
             &Get<TVUXFontSizeComboBox>("FontSize"), &Get<TVUXDriveComboBox>("Drive")}) {
      // The pointer is captured by value, because the loop variable changes with each pass and is
      // gone when a click comes.
      box->OnClick = [this, box](TObject*) { Report(box->Name() + ": " + box->ItemText()); };
    }
    Get<TVUXColorListBox>("ColorList").OnClick = [this](TObject*) {
      Report("ColorList: " + Get<TVUXColorListBox>("ColorList").SelectedColorName());
    };
  }

 private:
  /// A small picture: a filled square with a light frame.
  static TBitmap Picture(TColor color) {
    TBitmap bitmap(16, 16);
    bitmap.Canvas().FillRect({0, 0, 16, 16}, clWhite);
    bitmap.Canvas().FillRect({2, 2, 14, 14}, color);
    return bitmap;
  }

  void Report(const std::string& text) { Get<TLabel>("Status").SetCaption(text); }
};

template TClass PageClass<TListsPage>();

}  // namespace vux::gallery
