#include <vux/core/buffers/VUXDateList.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/FileStream.h>

#include <algorithm>
#include <cstddef>

namespace vux {
namespace {

constexpr std::uint8_t kFormatVersion = 1;

static_assert(sizeof(TVUXDateListRecord) == 64 && offsetof(TVUXDateListRecord, Date) == 8 &&
                  offsetof(TVUXDateListRecord, Description) == 16 && offsetof(TVUXDateListRecord, Flags) == 57,
              "the record's layout is the file format");

}  // namespace

TVUXDateListRecord::TDescription& TVUXDateListRecord::TDescription::operator=(std::string_view text) {
  TDescription fresh;  // `text` may view this description
  fresh.length_ = static_cast<std::uint8_t>(text.copy(fresh.characters_.data(), fresh.characters_.size()));
  return *this = fresh;
}

std::string_view TVUXDateListRecord::TDescription::Text() const {
  // The length may come from a damaged file.
  return {characters_.data(), std::min<std::size_t>(length_, characters_.size())};
}

void TVUXDateList::Assign(const TPersistent& source) {
  const auto* list = dynamic_cast<const TVUXDateList*>(&source);
  if (list == nullptr) return Base::Assign(source);
  records_ = list->records_;
}

int TVUXDateList::AddDate(const TVUXDateListRecord& record) {
  records_.push_back(record);
  return Count() - 1;
}

void TVUXDateList::GetDate(int index, TVUXDateListRecord& record) const {
  if (!Has(index)) return;
  const TVUXDateListRecord& stored = records_[index];
  record.Date = stored.Date;
  record.Description = stored.Description.Text();
  record.Flags = stored.Flags;
}

void TVUXDateList::PutDate(int index, const TVUXDateListRecord& record) {
  if (index < Count()) records_[CheckedIndex(index, records_.size())] = record;
}

void TVUXDateList::Delete(int index) { records_.erase(records_.begin() + CheckedIndex(index, records_.size())); }

void TVUXDateList::DeleteDate(int index) {
  if (Has(index)) Delete(index);
}

void TVUXDateList::SortDates() { std::ranges::stable_sort(records_, {}, &TVUXDateListRecord::Date); }

void TVUXDateList::SaveToStream(TStream& stream) const {
  stream.WriteValue<std::uint8_t>(kFormatVersion);
  for (const TVUXDateListRecord& record : records_) stream.WriteValue<TVUXDateListRecord>(record);
}

void TVUXDateList::LoadFromStream(TStream& stream) {
  stream.ReadValue<std::uint8_t>();  // Every version is read alike.
  while (stream.Remaining() > 0) AddDate(stream.ReadValue<TVUXDateListRecord>());
}

void TVUXDateList::SaveToFile(std::string_view file_name) const {
  TFileStream file(file_name, TFileMode::fmCreate);
  SaveToStream(file);
}

void TVUXDateList::LoadFromFile(std::string_view file_name) {
  TFileStream file(file_name, TFileMode::fmOpenRead);
  LoadFromStream(file);
}

}  // namespace vux
