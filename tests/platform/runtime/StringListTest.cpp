/*
 * Covers the string lists on two levels. A minimal descendant exercises what the base class builds
 * from a handful of primitives, and TStringList is tested for sorting, data attached to items and
 * change events. The last test applies thousands of random edits to a list and to a plain vector
 * and compares them after every step.
 */
#include <gtest/gtest.h>
#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/MemoryStream.h>
#include <vux/platform/runtime/StringList.h>

#include <algorithm>
#include <random>

namespace vux {
namespace {

using TLines = std::vector<std::string>;

/// Supplies no more than a descendant must.
class TBareStrings : public TStrings {
 public:
  // Overrides nothing beyond these five methods, so text, values, moves and assignment all run
  // through the base class instead of the faster versions that TStringList may bring.
  int Count() const override { return list_.Count(); }
  std::string Get(int index) const override { return list_[index]; }
  void Insert(int index, std::string_view text) override { list_.Insert(index, text); }
  void Delete(int index) override { list_.Delete(index); }
  void Clear() override { list_.Clear(); }

 private:
  TStringList list_;
};

TEST(Strings, SplitsTextAndCommaText) {
  TBareStrings strings;
  // A lone \n and a lone \r each end a line, so "\n\r" yields an empty line between b and c. The
  // final line break adds no further line.
  strings.SetText("a\r\nb\n\rc\r\n");
  EXPECT_EQ(strings.ToVector(), (TLines{"a", "b", "", "c"}));
  EXPECT_EQ(strings.Text(), "a\r\nb\r\n\r\nc\r\n");

  // The length is given because the text contains a zero byte. Loading starts at position 5,
  // behind "skip\n", and stops at the zero, so z is dropped.
  TStringStream stream(std::string_view("skip\nx\ny\0z", 10));
  stream.SetPosition(5);
  strings.LoadFromStream(stream);
  EXPECT_EQ(strings.ToVector(), (TLines{"x", "y"}));

  const std::pair<const char*, TLines> rows[] = {
      {"", {}}, {R"("")", {""}}, {"a,,", {"a", "", ""}}, {R"("a, b","""c""",d)", {"a, b", "\"c\"", "d"}}};
  for (const auto& [text, lines] : rows) {
    SCOPED_TRACE(testing::Message() << "\"" << text << "\"");
    strings.SetCommaText(text);
    EXPECT_EQ(strings.ToVector(), lines);
    EXPECT_EQ(strings.CommaText(), text);
  }
  // Outside quotes a blank separates items just as a comma does, and a quote left open ends with
  // the text.
  strings.SetCommaText(R"( a b , "open)");
  EXPECT_EQ(strings.ToVector(), (TLines{"a", "b", "open"}));
}

TEST(Strings, EditsThroughThePrimitivesAndLosesNothingOnABadIndex) {
  TBareStrings strings;
  strings.SetCommaText("plain,A=1=2,B=3");
  EXPECT_EQ(strings.Values("a"), "1=2");
  EXPECT_EQ(strings.IndexOfName("plain"), -1);
  // The name ends at the first equals sign and ignores case. Setting b rewrites B=3 as b=4, an
  // empty value deletes A, and the unknown C is appended: plain, b=4, C=5.
  strings.SetValues("b", "4");
  strings.SetValues("A", "");
  strings.SetValues("C", "5");
  // The move gives b=4, C=5, plain, and the exchange then swaps the first two.
  strings.Move(0, 2);
  strings.Exchange(0, 1);
  // A move made of a delete and an insert would lose the item if the target were checked only
  // after the delete.
  EXPECT_THROW(strings.Move(0, 3), EListError);
  EXPECT_THROW(strings.Exchange(0, -1), EListError);
  // Assigning a list to itself must not clear it first.
  strings.Assign(strings);
  EXPECT_EQ(strings.CommaText(), "C=5,b=4,plain");
}

TEST(StringList, KeepsDataWithItsStringWhileSorted) {
  TStringList list{"pear", "Apple"};
  list.AddObject("fig", 7);
  list.SetSorted(true);
  // Duplicates are ignored by default, so this returns the place of the existing "fig" and adds
  // nothing.
  EXPECT_EQ(list.Add("FIG"), 1);
  EXPECT_EQ(list.Add("banana"), 1);
  EXPECT_EQ(list.CommaText(), "Apple,banana,fig,pear");
  EXPECT_EQ(list.Objects(list.IndexOf("Fig")), 7);
  EXPECT_EQ(list.IndexOf("cherry"), -1);

  list.SetDuplicates(TDuplicates::dupError);
  EXPECT_THROW(list.Add("pear"), EStringListError);
  EXPECT_THROW(list.Move(0, 1), EStringListError);
  list.SetDuplicates(TDuplicates::dupAccept);
  list.Add("pear");
  // Four items plus the accepted second "pear"; the refused calls have left no trace.
  EXPECT_EQ(list.Count(), 5);
}

TEST(StringList, ReportsAnUpdateOnceAndSurvivesItsHandlers) {
  auto list = std::make_unique<TStringList>();
  std::string events;
  list->OnChanging = [&](TObject*) { events += '<'; };
  list->OnChange = [&](TObject*) { events += '>'; };
  // Clearing an empty list reports nothing, so the two pairs below belong to Add and to Assign,
  // which reports once for all its changes.
  list->Clear();
  list->Add("a");
  list->Assign(TStringList{"b", "c"});
  EXPECT_EQ(events, "<><>");

  list->OnChange = [](TObject*) { throw EAbort(); };
  EXPECT_THROW(list->SetText("d\ne"), EAbort);
  // The handler destroys the list in the middle of SetText, which must not touch its members
  // afterwards. That the handler runs at all shows that the exception before it left no update
  // open.
  list->OnChange = [&](TObject*) { list.reset(); };
  list->SetText("f");
  EXPECT_EQ(list, nullptr);
}

TEST(StringList, KeepsItsOrderThroughEditsAtEitherEndAndInTheMiddle) {
  // Edits that wrap the items around the ends of their storage, against the same edits on a vector. Long texts live
  // apart from their items, so that a text left behind by a move would show.
  using TModel = std::vector<std::pair<std::string, TItemData>>;
  TStringList list;
  TModel model;
  std::string events;
  list.OnChanging = [&](TObject*) { events += '<'; };
  list.OnChange = [&](TObject*) { events += '>'; };
  // The fixed seed repeats the same edits in every run, so a reported step number can be
  // reproduced.
  std::mt19937 random(25);
  const auto pick = [&](std::size_t count) { return static_cast<int>(random() % count); };
  for (int step = 0; step < 3500; ++step) {
    const int count = list.Count();
    const int index = count > 0 ? pick(count) : 0;
    // With only 50 numbers many texts occur several times, which the sorting below depends on.
    const std::string text =
        (step % 3 == 0 ? "a longer text than fits in a string itself, number " : "s") + std::to_string(random() % 50);
    events.clear();
    std::string fired = "<>";
    // By turns the list grows, adding (0 to 2) more often than deleting (5 to 7), and drains to nothing.
    const bool draining = step / 500 % 2 == 1 && count > 0;
    // An empty list can only grow. While growing, 8 and 9 wrap to 0 and 1, so five of ten draws
    // add and three delete; while draining, three of five delete. The last 500 steps grow the list
    // and leave items to sort.
    switch (const int edit = count == 0 ? pick(3) : draining ? 3 + pick(5) : pick(10) % 8) {
      case 0:
        list.AddObject(text, step), model.emplace_back(text, step);
        break;
      case 1: {
        const int place = pick(count + 1);
        list.InsertObject(place, text, step);
        model.emplace(model.begin() + place, text, step);
        break;
      }
      case 2:
        list.Insert(0, text), model.emplace(model.begin(), text, 0);
        break;
      case 3: {
        const int to = pick(count);
        // Moving an item to its own place is no change and fires no events, unlike an exchange
        // with itself.
        if (to == index) fired.clear();
        list.Move(index, to);
        const auto item = model[index];
        model.erase(model.begin() + index);
        model.insert(model.begin() + to, item);
        break;
      }
      case 4: {
        const int other = pick(count);
        list.Exchange(index, other);
        std::swap(model[index], model[other]);
        break;
      }
      default: {
        // Deletes the first, the last or a random item, to reach both ends of the storage and its
        // middle.
        const int place = edit == 5 ? 0 : edit == 6 ? count - 1 : index;
        list.Delete(place);
        model.erase(model.begin() + place);
      }
    }
    ASSERT_EQ(events, fired) << "step " << step;
    ASSERT_EQ(list.Count(), static_cast<int>(model.size())) << "step " << step;
    for (int i = 0; i < list.Count(); ++i) {
      ASSERT_EQ(list[i], model[i].first) << "step " << step << ", item " << i;
      ASSERT_EQ(list.Objects(i), model[i].second) << "step " << step << ", item " << i;
    }
  }

  // Equal texts carry different data, so comparing the data below also requires that list.Sort()
  // keeps equal items in order.
  std::ranges::stable_sort(model, [](const auto& a, const auto& b) { return AnsiCompareText(a.first, b.first) < 0; });
  list.Sort();
  for (int i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(list[i], model[i].first);
    EXPECT_EQ(list.Objects(i), model[i].second);
  }
  list.SetSorted(true);
  // With duplicates, IndexOf may return any of the equal items, so only the text is compared.
  for (const auto& [text, data] : model) EXPECT_TRUE(AnsiSameText(list[list.IndexOf(text)], text)) << text;
  EXPECT_EQ(list.Add(model.front().first), 0);
  EXPECT_EQ(list.Count(), static_cast<int>(model.size()));
}

}  // namespace
}  // namespace vux
