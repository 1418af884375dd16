#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/FileStream.h>
#include <vux/platform/runtime/Reader.h>
#include <vux/platform/runtime/Strings.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/runtime/Writer.h>

#include <algorithm>
#include <functional>

namespace vux {
namespace {

constexpr char kQuote = '"';

template <class Test>
int FindIndex(int count, Test test) {
  for (int i = 0; i < count; ++i) {
    if (test(i)) return i;
  }
  return -1;
}

bool EndsField(char c) { return IsBlank(c) || c == ','; }

/// Removes the characters before the first one that passes the test, and returns them.
template <class Test>
std::string_view TakeUntil(std::string_view& text, Test test) {
  const std::string_view taken(text.begin(), std::ranges::find_if(text, test));
  text.remove_prefix(taken.size());
  return taken;
}

void SkipBlanks(std::string_view& text) { TakeUntil(text, std::not_fn(IsBlank)); }

std::string TakeField(std::string_view& text) {
  if (!SkipText(text, "\"")) return std::string(TakeUntil(text, EndsField));
  std::string field;
  while (true) {
    field += TakeUntil(text, [](char c) { return c == kQuote; });
    if (!SkipText(text, "\"\"")) break;
    field += kQuote;
  }
  SkipText(text, "\"");
  return field;
}

}  // namespace

void TStrings::Put(int index, std::string_view text) {
  const TItemData data = Objects(index);
  const TUpdateScope update(*this);
  Delete(index);
  InsertObject(index, text, data);
}

TItemData TStrings::Objects(int) const { return 0; }

void TStrings::SetObjects(int, TItemData) {}

std::vector<std::string> TStrings::ToVector() const {
  std::vector<std::string> strings;
  for (std::string text : *this) strings.push_back(std::move(text));
  return strings;
}

int TStrings::Add(std::string_view text) {
  const int index = Count();
  Insert(index, text);
  return index;
}

int TStrings::AddObject(std::string_view text, TItemData data) {
  const int index = Add(text);
  if (data != 0) SetObjects(index, data);
  return index;
}

void TStrings::AddStrings(const TStrings& strings) {
  const TUpdateScope update(*this);
  for (int i = 0, count = strings.Count(); i < count; ++i) AddObject(strings[i], strings.Objects(i));
}

void TStrings::InsertObject(int index, std::string_view text, TItemData data) {
  Insert(index, text);
  if (data != 0) SetObjects(index, data);
}

void TStrings::Exchange(int index1, int index2) {
  const std::string text1 = Get(index1);
  const std::string text2 = Get(index2);
  const TItemData data1 = Objects(index1);
  const TItemData data2 = Objects(index2);
  const TUpdateScope update(*this);
  Put(index1, text2);
  Put(index2, text1);
  SetObjects(index1, data2);
  SetObjects(index2, data1);
}

void TStrings::Move(int from, int to) {
  if (from == to) return;
  CheckedIndex(to, Count());
  const std::string text = Get(from);
  const TItemData data = Objects(from);
  const TUpdateScope update(*this);
  Delete(from);
  InsertObject(to, text, data);
}

void TStrings::Assign(const TPersistent& source) {
  const auto* strings = dynamic_cast<const TStrings*>(&source);
  if (strings == nullptr) return Base::Assign(source);
  if (strings == this) return;
  const TUpdateScope update(*this);
  Clear();
  AddStrings(*strings);
}

void TStrings::BeginUpdate() {
  if (update_count_ == 0) SetUpdateState(true);
  ++update_count_;
}

void TStrings::EndUpdate() {
  if (update_count_ > 0 && --update_count_ == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

int TStrings::IndexOf(std::string_view text) const {
  return FindIndex(Count(), [&](int i) { return AnsiSameText(Get(i), text); });
}

int TStrings::IndexOfObject(TItemData data) const {
  return FindIndex(Count(), [&](int i) { return Objects(i) == data; });
}

int TStrings::IndexOfName(std::string_view name) const {
  return FindIndex(Count(), [&](int i) {
    const std::string line = Get(i);
    const std::size_t equals = line.find('=');
    return equals != std::string::npos && AnsiSameText(line.substr(0, equals), name);
  });
}

bool TStrings::Equals(const TStrings& other) const { return ToVector() == other.ToVector(); }

std::string TStrings::Names(int index) const {
  const std::string line = Get(index);
  const std::size_t equals = line.find('=');
  return equals == std::string::npos ? std::string() : line.substr(0, equals);
}

std::string TStrings::Values(std::string_view name) const {
  const int index = IndexOfName(name);
  if (index < 0) return {};
  const std::string line = Get(index);
  return line.substr(line.find('=') + 1);
}

void TStrings::SetValues(std::string_view name, std::string_view value) {
  const int index = IndexOfName(name);
  const std::string line = std::string(name).append("=").append(value);
  if (value.empty()) {
    if (index >= 0) Delete(index);
  } else if (index >= 0) {
    Put(index, line);
  } else {
    Add(line);
  }
}

std::string TStrings::Text() const {
  std::string text;
  for (const std::string& line : *this) text.append(line).append("\r\n");
  return text;
}

void TStrings::SetText(std::string_view text) {
  const TUpdateScope update(*this);
  Clear();
  while (!text.empty()) {
    Add(TakeUntil(text, [](char c) { return c == '\r' || c == '\n'; }));
    SkipText(text, "\r");
    SkipText(text, "\n");
  }
}

std::string TStrings::CommaText() const {
  const int count = Count();
  std::string text;
  for (int i = 0; i < count; ++i) {
    const std::string field = Get(i);
    const bool special = std::ranges::any_of(field, [](char c) { return EndsField(c) || c == kQuote; });
    const bool invisible = count == 1 && field.empty();
    if (i > 0) text += ',';
    text += special || invisible ? AnsiQuotedStr(field, kQuote) : field;
  }
  return text;
}

void TStrings::SetCommaText(std::string_view text) {
  const TUpdateScope update(*this);
  Clear();
  SkipBlanks(text);
  for (bool more = !text.empty(); more;) {
    Add(TakeField(text));
    SkipBlanks(text);
    more = SkipText(text, ",") || !text.empty();
    SkipBlanks(text);
  }
}

void TStrings::LoadFromStream(TStream& stream) { SetText(stream.ReadString(stream.Remaining()).c_str()); }

void TStrings::SaveToStream(TStream& stream) const { stream.WriteString(Text()); }

void TStrings::LoadFromFile(std::string_view file_name) {
  TFileStream file(file_name, TFileMode::fmOpenRead);
  LoadFromStream(file);
}

void TStrings::SaveToFile(std::string_view file_name) const {
  TFileStream file(file_name, TFileMode::fmCreate);
  SaveToStream(file);
}

void TStrings::DefineProperties(TFiler& filer) {
  const auto read = [this](TReader& reader) {
    reader.ReadListBegin();
    const TUpdateScope update(*this);
    Clear();
    while (!reader.EndOfList()) Add(reader.ReadString());
    reader.ReadListEnd();
  };
  const auto write = [this](TWriter& writer) {
    writer.WriteListBegin();
    for (const std::string& line : *this) writer.WriteString(line);
    writer.WriteListEnd();
  };
  const auto* ancestor = dynamic_cast<const TStrings*>(filer.Ancestor());
  filer.DefineProperty("Strings", read, write,
                       ancestor != nullptr ? !Equals(*ancestor) : !IsEmpty() || stored_when_empty_);
}

}  // namespace vux
