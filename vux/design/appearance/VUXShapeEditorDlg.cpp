#include <vux/design/appearance/VUXShapeEditorDlg.h>

#include <vux/controls/shapes/VUXShapeControl.h>
#include <vux/core/appearance/VUXShape.h>
#include <vux/design/services/VUXCPGet.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/appearance/VUXShapeEditorDlg.form.inc>
    ;

}  // namespace

TVUXShapeEditorDlg::TVUXShapeEditorDlg() : TVUXPreviewDialog(kLayout) {}

void TVUXShapeEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  test_ = &Get<TVUXShapeControl>("test");
  Bind("Shape", *test_, "Shape");
}

TPersistent& TVUXShapeEditorDlg::Edited() { return *test_; }

TVUXShapeType TVUXShapeEditorDlg::Shape() const { return test_->Shape(); }

void TVUXShapeEditorDlg::SetShape(TVUXShapeType value) {
  test_->SetShape(value);
  SetLabels();
}

std::optional<TVUXShapeType> VUXCPPickShape(TVUXShapeType shape) {
  return VUXPickValue(shape, &TVUXShapeEditorDlg::SetShape, &TVUXShapeEditorDlg::Shape);
}

}  // namespace vux
