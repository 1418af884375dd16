#include <vux/design/values/VUXPointListEditorDlg.h>

#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/editlist/spin/VUXExtSpinEdit.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/values/VUXPointListEditorDlg.form.inc>
    ;

/// What the user has typed or stepped to, before the spin edit takes it as its value.
int IntegerOf(const TVUXCustomExtSpinEdit& edit) { return TryStrToInt(edit.Text()).value_or(Round(edit.Value())); }

}  // namespace

TfrmTVUXPointListEditor::TfrmTVUXPointListEditor() : TVUXEditorDialog(kLayout) {}

void TfrmTVUXPointListEditor::AfterConstruction() {
  Base::AfterConstruction();
  lines_ = &Get<TVUXListBox>("plb");
  x_ = &Get<TVUXCustomExtSpinEdit>("XVal");
  y_ = &Get<TVUXCustomExtSpinEdit>("YVal");
  lines_->OnClick = [this](TObject*) { ShowPoint(); };
  x_->OnChange = [this](TObject*) { TakeCoordinate(0); };
  x_->OnExit = [this](TObject*) { TakeCoordinate(0); };
  y_->OnChange = [this](TObject*) { TakeCoordinate(1); };
  y_->OnExit = [this](TObject*) { TakeCoordinate(1); };
  Get<TButton>("Add").OnClick = [this](TObject*) { AddPoint(); };
  Get<TButton>("Delete").OnClick = [this](TObject*) { DeletePoint(); };
  Get<TButton>("Up").OnClick = [this](TObject*) { MovePoint(-1); };
  Get<TButton>("Down").OnClick = [this](TObject*) { MovePoint(1); };
}

std::string TfrmTVUXPointListEditor::LineOf(TPoint point) { return IntToStr(point.x) + ";" + IntToStr(point.y) + ";"; }

void TfrmTVUXPointListEditor::SetPointList(const TVUXPointList& source) {
  points_.Clear();
  lines_->Items().Clear();
  for (const TPoint point : source.Points()) {
    points_.AddPoint(point);
    lines_->Items().Add(LineOf(point));
  }
}

void TfrmTVUXPointListEditor::GetPointList(TVUXPointList& target) const {
  target.BeginUpdate();
  target.Clear();
  for (const TPoint point : points_.Points()) target.AddPoint(point);
  target.EndUpdate(true);
}

void TfrmTVUXPointListEditor::AddPoint() {
  points_.AddPoint({0, 0});
  lines_->SetItemIndex(lines_->Items().Add(LineOf({0, 0})));
  ShowPoint();
}

void TfrmTVUXPointListEditor::DeletePoint() {
  const int index = lines_->ItemIndex();
  if (index < 0 || index >= points_.Count()) return;
  points_.Delete(index);
  lines_->Items().Delete(index);
}

void TfrmTVUXPointListEditor::MovePoint(int distance) {
  const int index = lines_->ItemIndex();
  const int other = index + distance;
  if (index < 0 || other < 0 || other >= points_.Count()) return;
  const TPoint point = points_.GetPoint(index);
  points_.PutPoint(index, points_.GetPoint(other));
  points_.PutPoint(other, point);
  lines_->Items().Exchange(index, other);
  lines_->SetItemIndex(other);
}

void TfrmTVUXPointListEditor::ShowPoint() {
  const int index = lines_->ItemIndex();
  if (index < 0 || index >= points_.Count()) return;
  const TPoint point = points_.GetPoint(index);
  const TScopeExit done([this] { showing_ = false; });
  showing_ = true;
  x_->SetValue(point.x);
  y_->SetValue(point.y);
}

void TfrmTVUXPointListEditor::TakeCoordinate(int coordinate) {
  const int index = lines_->ItemIndex();
  if (showing_ || index < 0 || index >= points_.Count()) return;
  TPoint point = points_.GetPoint(index);
  (coordinate == 0 ? point.x : point.y) = IntegerOf(coordinate == 0 ? *x_ : *y_);
  points_.PutPoint(index, point);
  lines_->SetItemPart(index, coordinate, IntToStr(coordinate == 0 ? point.x : point.y));
}

bool VUXCPGetPointList(TVUXPointList& list) {
  const auto dialog = CreateOwned<TfrmTVUXPointListEditor>(&Application());
  dialog->SetPointList(list);
  if (!dialog->Execute()) return false;
  dialog->GetPointList(list);
  return true;
}

}  // namespace vux
