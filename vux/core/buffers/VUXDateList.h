#pragma once

#include <vux/platform/runtime/DateTime.h>
#include <vux/platform/runtime/Persistent.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vux {

class TStream;

/// One marked date. It is stored exactly as it lies in memory.
struct TVUXDateListRecord {
  /// A length byte and room for 40 characters.
  class TDescription {
   public:
    TDescription() = default;
    /// Keeps what fits.
    TDescription& operator=(std::string_view text);
    std::string_view Text() const;

   private:
    std::uint8_t length_ = 0;
    std::array<char, 40> characters_{};
  };

  std::array<std::uint8_t, 8> Head{};  ///< Stored, but not interpreted.
  TDateTime Date = 0;
  TDescription Description{};
  std::array<std::uint8_t, 2> Flags{};
  std::array<std::uint8_t, 5> Tail{};  ///< Stored, but not interpreted.
};

/// The dates that a calendar marks, with a file format of their own: a version byte and the records.
class TVUXDateList : public TPersistent {
  VUX_CLASS(TVUXDateList, TPersistent);

 public:
  /// Takes the other list's records.
  void Assign(const TPersistent& source) override;

  int Count() const { return static_cast<int>(records_.size()); }

  /// Returns the new record's index.
  int AddDate(const TVUXDateListRecord& record);

  /// Copies the date, the description and the flags into `record`; copies nothing for an index out of range.
  void GetDate(int index, TVUXDateListRecord& record) const;

  /// Replaces a record. An index past the end is ignored; a negative one raises EListError.
  void PutDate(int index, const TVUXDateListRecord& record);

  /// Has no effect: a record is changed with PutDate.
  void EditDate(int /*index*/, const TVUXDateListRecord& /*record*/) {}

  /// Raises EListError for an index out of range, which DeleteDate ignores.
  void Delete(int index);
  void DeleteDate(int index);
  void Clear() { records_.clear(); }

  /// Earlier dates first; equal ones keep their order.
  void SortDates();

  void SaveToStream(TStream& stream) const;

  /// Appends the records from here to the end of the stream. A last one that is cut short raises EReadError.
  void LoadFromStream(TStream& stream);

  void SaveToFile(std::string_view file_name) const;
  void LoadFromFile(std::string_view file_name);

 private:
  bool Has(int index) const { return index >= 0 && index < Count(); }

  std::vector<TVUXDateListRecord> records_;
};

}  // namespace vux
