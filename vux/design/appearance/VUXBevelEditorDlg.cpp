#include <vux/design/appearance/VUXBevelEditorDlg.h>

#include <vux/controls/panels/VUXPanelFill.h>
#include <vux/core/appearance/VUXBevel.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/platform/stock/PageControl.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/appearance/VUXBevelEditorDlg.form.inc>
    ;

/// The page of each mode, and its radio button.
struct TModePage {
  std::string_view page;
  std::string_view radio;
};
constexpr TEnumArray<TVUXBevelMode, TModePage> kModePages = {{{
    {"CustomPage", "CustomMode"},
    {"StandardPage", "StandardMode"},
    {"EdgedPage", "EdgeMode"},
    {"WindowsPage", "WindowsMode"},
}}};

// The border's colour and inner width appear on three pages.
constexpr std::string_view kBorderPages[] = {"Standard", "Custom", "Edge"};

}  // namespace

TVUXBevelEditorDlg::TVUXBevelEditorDlg() : TVUXPreviewDialog(kLayout) {}

void TVUXBevelEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  test_ = &Get<TVUXPanelFill>("test");
  TVUXBevel& bevel = test_->Bevel();
  Bind(bevel, {"StandardStyle", "StyleInner", "StyleOuter", "ShadowColor", "LightColor", "BorderWidth", "WidthInner",
               "WidthOuter", "EdgeStyle"});
  for (std::string_view page : kBorderPages) {
    Bind("BorderColor" + std::string(page), bevel, "BorderColor");
    Bind("BorderInnerWidth" + std::string(page), bevel, "BorderInnerWidth");
  }
  BindMember("LeftLine", bevel, "BorderSides", static_cast<int>(TVUXFrameSide::fsLeft));
  BindMember("TopLine", bevel, "BorderSides", static_cast<int>(TVUXFrameSide::fsTop));
  BindMember("RightLine", bevel, "BorderSides", static_cast<int>(TVUXFrameSide::fsRight));
  BindMember("BottomLine", bevel, "BorderSides", static_cast<int>(TVUXFrameSide::fsBottom));
  using enum TVUXBevelMode;
  for (const TVUXBevelMode mode : {bmCustom, bmStandard, bmEdge, bmWindows}) {
    BindValue(kModePages[mode].radio, bevel, "Mode", static_cast<int>(mode));
  }
  BindReset<TVUXBevel>();
}

TPersistent& TVUXBevelEditorDlg::Edited() { return test_->Bevel(); }

bool TVUXBevelEditorDlg::EditBevel(TVUXBevel& bevel) {
  Get<TPageControl>("Pages").SetActivePage(&Get<TTabSheet>(kModePages[bevel.Mode()].page));
  return Edit(bevel);
}

bool VUXCPGetBevel(TVUXBevel& bevel) { return CreateOwned<TVUXBevelEditorDlg>(&Application())->EditBevel(bevel); }

}  // namespace vux
