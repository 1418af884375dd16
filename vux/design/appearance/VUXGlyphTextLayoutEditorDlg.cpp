#include <vux/design/appearance/VUXGlyphTextLayoutEditorDlg.h>

#include <vux/controls/buttons/VUXSpeedButton.h>
#include <vux/core/appearance/VUXButtonLayout.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/appearance/VUXGlyphTextLayoutEditorDlg.form.inc>
    ;

}  // namespace

TVUXGlyphTextLayoutEditorDlg::TVUXGlyphTextLayoutEditorDlg() : TVUXPreviewDialog(kLayout) {}

void TVUXGlyphTextLayoutEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  test_ = &Get<TVUXSpeedButton>("test");
  Bind(test_->ButtonLayout(), {"Alignment", "AlignText2Glyph", "Spacing", "OffsetX", "OffsetY"});
  BindReset<TVUXButtonLayout>();
}

TPersistent& TVUXGlyphTextLayoutEditorDlg::Edited() { return test_->ButtonLayout(); }

bool TVUXGlyphTextLayoutEditorDlg::EditLayout(TVUXGlyphTextLayout& layout) {
  const TVUXGlyphTextLayout& shown = test_->ButtonLayout();
  test_->ButtonLayout().Assign(layout);
  SetLabels();
  if (!Execute()) return false;
  // Property by property, so that a descendant of the layout keeps what this dialog does not show.
  layout.SetAlignment(shown.Alignment());
  layout.SetOffsetX(shown.OffsetX());
  layout.SetOffsetY(shown.OffsetY());
  layout.SetSpacing(shown.Spacing());
  layout.SetAlignText2Glyph(shown.AlignText2Glyph());
  return true;
}

bool VUXCPGetGlyphTextLayout(TVUXGlyphTextLayout& layout) {
  return CreateOwned<TVUXGlyphTextLayoutEditorDlg>()->EditLayout(layout);
}

}  // namespace vux
