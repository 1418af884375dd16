/*
 * Presents a memo's text as a list of lines by passing reads and edits on to memo_, which must
 * outlive this object. Assigning and loading replace the whole text through SetText, while Add and
 * AddStrings end in Insert. The file methods open a file and leave the rest to the stream methods.
 */
#include <vux/editlist/memo/VUXMemoStrings.h>

#include <vux/editlist/memo/VUXCustomMemo.h>
#include <vux/platform/runtime/FileStream.h>
#include <vux/platform/runtime/Strings.h>

namespace vux {

void TVUXMemoStrings::Assign(const TPersistent& source) {
  if (const auto* strings = dynamic_cast<const TStrings*>(&source)) return SetText(strings->Text());
  if (const auto* lines = dynamic_cast<const TVUXMemoStrings*>(&source)) return SetText(lines->Text());
  Base::Assign(source);
}

std::string TVUXMemoStrings::GetTextStr() const { return memo_.Text(); }
void TVUXMemoStrings::SetTextStr(std::string_view text) { memo_.SetText(text); }
void TVUXMemoStrings::GetAsStrings(TStrings& strings) const { strings.SetText(Text()); }

std::string TVUXMemoStrings::Strings(int index) const { return memo_.GetLine(index); }
void TVUXMemoStrings::SetStrings(int index, std::string_view line) { memo_.SetLine(index, line); }
int TVUXMemoStrings::GetRows() const { return memo_.GetRowCount(); }

int TVUXMemoStrings::Add(std::string_view line) {
  const TLifeGuard alive(this);
  // The place is counted in lines but the result in rows, so a line that wraps can raise the
  // result by more than one. If the insertion destroys this object, memo_ is out of reach and the
  // result is 0.
  Insert(memo_.GetLineCount(), line);
  return alive ? GetRows() : 0;
}

// The list goes in as one text, with a single insertion.
void TVUXMemoStrings::AddStrings(const TStrings& strings) { Add(strings.Text()); }
void TVUXMemoStrings::Insert(int index, std::string_view line) { memo_.InsertAtLine(index, line); }
void TVUXMemoStrings::Delete(int index) { memo_.DeleteLine(index); }
void TVUXMemoStrings::Move(int from, int to) { memo_.MoveLine(from, to); }
void TVUXMemoStrings::Exchange(int first, int second) { memo_.ExchangeLines(first, second); }
void TVUXMemoStrings::Clear() { memo_.Clear(); }

void TVUXMemoStrings::BeginUpdate() { memo_.HoldView(); }
void TVUXMemoStrings::EndUpdate() { memo_.ReleaseView(); }

void TVUXMemoStrings::LoadFromStream(TStream& stream) {
  const std::string bytes = stream.ReadString(stream.Remaining());
  // Nothing is put between the two: "ab" followed by a loaded "cd" gives "abcd", on one line.
  SetText(append_on_load_ ? Text() + bytes : bytes);
}

void TVUXMemoStrings::SaveToStream(TStream& stream) const { stream.WriteString(Text()); }

void TVUXMemoStrings::LoadFromFile(std::string_view file_name) {
  TFileStream file(file_name, TFileMode::fmOpenRead);
  LoadFromStream(file);
}

void TVUXMemoStrings::SaveToFile(std::string_view file_name) const {
  TFileStream file(file_name, TFileMode::fmCreate);
  SaveToStream(file);
}

}  // namespace vux
