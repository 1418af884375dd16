#include <vux/design/values/VUXDateListEditorDlg.h>

#include <vux/core/buffers/VUXDateList.h>
#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/editlist/edits/VUXEdit.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/DateTimePicker.h>
#include <vux/platform/windowing/Application.h>

#include <array>
#include <vector>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/values/VUXDateListEditorDlg.form.inc>
    ;

constexpr char kSeparator = ';';

/// A line's date, time and description: the text before the first separator, up to the second, and the rest.
std::array<std::string, 3> SplitLine(std::string_view line) {
  const std::size_t first = line.find(kSeparator);
  if (first == std::string_view::npos) return {std::string(line), {}, {}};
  const std::size_t second = line.find(kSeparator, first + 1);
  if (second == std::string_view::npos)
    return {std::string(line.substr(0, first)), std::string(line.substr(first + 1)), {}};
  return {std::string(line.substr(0, first)), std::string(line.substr(first + 1, second - first - 1)),
          std::string(line.substr(second + 1))};
}

std::string JoinLine(const std::array<std::string, 3>& parts) {
  return parts[0] + kSeparator + parts[1] + kSeparator + parts[2];
}

TVUXDateListRecord ReadLine(std::string_view line) {
  const auto parts = SplitLine(line);
  TVUXDateListRecord record;
  record.Date = ComposeDateTime(StrToDate(parts[0]), StrToTime(parts[1]));
  record.Description = parts[2];  // keeps the first 40 characters
  return record;
}

}  // namespace

TVUXDateListEditorDlg::TVUXDateListEditorDlg() : TVUXEditorDialog(kLayout) {}

void TVUXDateListEditorDlg::AfterConstruction() {
  Base::AfterConstruction();
  lines_ = &Get<TVUXListBox>("DList");
  date_ = &Get<TDateTimePicker>("DateEdit");
  time_ = &Get<TDateTimePicker>("TimeEdit");
  description_ = &Get<TVUXEdit>("Des");
  const TDateTime now = Now();
  date_->SetDateTime(now);
  time_->SetDateTime(now);
  lines_->OnClick = [this](TObject*) { ShowLine(); };
  date_->OnChange = [this](TObject*) { ReplacePart(0, DateToStr(date_->Date())); };
  time_->OnChange = [this](TObject*) { ReplacePart(1, TimeToStr(time_->Time())); };
  description_->OnChange = [this](TObject*) { ReplacePart(2, description_->Text()); };
  Get<TButton>("Add").OnClick = [this](TObject*) { AddLine(); };
  Get<TButton>("Delete").OnClick = [this](TObject*) { DeleteLine(); };
  Get<TButton>("Up").OnClick = [this](TObject*) { MoveSelection(-1); };
  Get<TButton>("Down").OnClick = [this](TObject*) { MoveSelection(1); };
}

void TVUXDateListEditorDlg::SetDateList(const TVUXDateList& list) {
  TStrings& lines = lines_->Items();
  lines.Clear();
  for (int index = 0; index < list.Count(); ++index) {
    TVUXDateListRecord record;
    list.GetDate(index, record);
    lines.Add(JoinLine({DateToStr(record.Date), TimeToStr(record.Date), std::string(record.Description.Text())}));
  }
}

void TVUXDateListEditorDlg::GetDateList(TVUXDateList& list) const {
  const TStrings& lines = lines_->Items();
  std::vector<TVUXDateListRecord> records;
  for (int index = 0; index < lines.Count(); ++index) records.push_back(ReadLine(lines[index]));
  list.Clear();
  for (const TVUXDateListRecord& record : records) list.AddDate(record);
}

void TVUXDateListEditorDlg::AddLine() {
  const TDateTime now = Now();
  const int index = lines_->Items().Add(JoinLine({DateToStr(now), TimeToStr(now), "-"}));
  lines_->SetItemIndex(index);
  ShowLine();
}

void TVUXDateListEditorDlg::DeleteLine() {
  const int index = lines_->ItemIndex();
  if (index >= 0) lines_->Items().Delete(index);
}

void TVUXDateListEditorDlg::MoveSelection(int distance) {
  const int index = lines_->ItemIndex();
  const int count = lines_->Count();
  int target = index + distance;
  if (index < 0) {
    if (distance < 0 || count == 0) return;
    target = 0;
  }
  if (target < 0 || target >= count) return;
  lines_->SetItemIndex(target);
  ShowLine();
}

void TVUXDateListEditorDlg::ShowLine() {
  const int index = lines_->ItemIndex();
  if (index < 0) return;
  const auto parts = SplitLine(lines_->Items()[index]);
  const TScopeExit done([this] { showing_ = false; });
  showing_ = true;
  if (const auto date = TryStrToDate(parts[0])) date_->SetDate(*date);
  if (const auto time = TryStrToTime(parts[1])) time_->SetTime(*time);
  description_->SetText(parts[2]);
}

void TVUXDateListEditorDlg::ReplacePart(int part, std::string_view text) {
  const int index = lines_->ItemIndex();
  if (showing_ || index < 0) return;
  auto parts = SplitLine(lines_->Items()[index]);
  if (parts[part] == text) return;
  parts[part] = text;
  // The sorted list finds the changed line its place.
  TStrings& lines = lines_->Items();
  lines.Delete(index);
  lines_->SetItemIndex(lines.Add(JoinLine(parts)));
}

bool VUXCPGetDateList(TVUXDateList& list) {
  const auto dialog = CreateOwned<TVUXDateListEditorDlg>(&Application());
  dialog->SetDateList(list);
  if (!dialog->Execute()) return false;
  dialog->GetDateList(list);
  return true;
}

}  // namespace vux
