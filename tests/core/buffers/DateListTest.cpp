/*
 * Checks a list of dated records: its binary layout, its tolerance for wrong indexes and its
 * sorting. Most tests reduce the list to its joined descriptions, so a single string shows which
 * records exist and in what order.
 */
#include <gtest/gtest.h>
#include <vux/core/buffers/VUXDateList.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/MemoryStream.h>

namespace vux {
namespace {

TVUXDateListRecord Record(TDateTime date, std::string_view description) {
  TVUXDateListRecord record{.Head = {7}, .Date = date, .Flags = {1, 0}};
  record.Description = description;
  return record;
}

std::string Descriptions(const TVUXDateList& list) {
  std::string all;
  for (int index = 0; index < list.Count(); ++index) {
    TVUXDateListRecord record;
    list.GetDate(index, record);
    all += record.Description.Text();
  }
  return all;
}

TEST(DateList, WritesRecordsOf64BytesAndAppendsOnLoading) {
  TVUXDateList list;
  list.AddDate(Record(2.0, "ab"));
  TMemoryStream stream;
  list.SaveToStream(stream);

  TBytes expected(1 + 64);
  // Offsets count from the record's start, so -1 is the leading count byte. The date 2.0 is a
  // little-endian double with only its top byte, 0x40 at offset 15, set. The description starts
  // with its length at 16 and has 40 places, which puts the flags at 57.
  for (const auto& [offset, value] : {std::pair{-1, 1}, {0, 7}, {15, 0x40}, {16, 2}, {17, 'a'}, {18, 'b'}, {57, 1}}) {
    expected[1 + offset] = static_cast<std::uint8_t>(value);
  }
  EXPECT_EQ(TBytes(stream.Bytes().begin(), stream.Bytes().end()), expected);

  stream.SetPosition(0);
  list.LoadFromStream(stream);
  EXPECT_EQ(Descriptions(list), "abab");
}

TEST(DateList, ADamagedFileGivesItsWholeRecordsWithBoundedDescriptions) {
  // Each byte is 'x', or 120, so the stream promises 120 records and holds one whole one. That one
  // is kept, with its description length cut from 120 to 40.
  TMemoryStream stream(TBytes(1 + 64 + 10, 'x'));
  TVUXDateList list;
  EXPECT_THROW(list.LoadFromStream(stream), EReadError);
  EXPECT_EQ(Descriptions(list), std::string(40, 'x'));
}

TEST(DateList, IgnoresMostIndexesOutOfRange) {
  TVUXDateList list;
  list.AddDate(Record(1, "kept"));
  TVUXDateListRecord record = Record(5, "mine");
  for (const int index : {-1, 1}) {
    list.GetDate(index, record);
    list.DeleteDate(index);
  }
  // Index 1 equals Count and is ignored, as reading and deleting were; only a negative index makes
  // PutDate throw. The date still being 5 shows that GetDate left the record alone.
  list.PutDate(1, record);
  EXPECT_THROW(list.PutDate(-1, record), EListError);
  EXPECT_EQ(record.Date, 5);
  EXPECT_EQ(Descriptions(list), "kept");
}

TEST(DateList, SortsEarlierDatesFirst) {
  TVUXDateList list;
  for (const auto& record : {Record(3, "c"), Record(1, "a"), Record(3, "d"), Record(2, "b")}) list.AddDate(record);
  list.SortDates();
  // The two records with date 3 keep the order in which they were added.
  EXPECT_EQ(Descriptions(list), "abcd");
}

}  // namespace
}  // namespace vux
