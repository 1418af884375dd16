#include <gtest/gtest.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/MemoryStream.h>
#include <vux/platform/runtime/StringList.h>

namespace vux {
namespace {

using TLines = std::vector<std::string>;

/// Supplies no more than a descendant must.
class TBareStrings : public TStrings {
 public:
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
  strings.SetText("a\r\nb\n\rc\r\n");
  EXPECT_EQ(strings.ToVector(), (TLines{"a", "b", "", "c"}));
  EXPECT_EQ(strings.Text(), "a\r\nb\r\n\r\nc\r\n");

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
  strings.SetCommaText(R"( a b , "open)");
  EXPECT_EQ(strings.ToVector(), (TLines{"a", "b", "open"}));
}

TEST(Strings, EditsThroughThePrimitivesAndLosesNothingOnABadIndex) {
  TBareStrings strings;
  strings.SetCommaText("plain,A=1=2,B=3");
  EXPECT_EQ(strings.Values("a"), "1=2");
  EXPECT_EQ(strings.IndexOfName("plain"), -1);
  strings.SetValues("b", "4");
  strings.SetValues("A", "");
  strings.SetValues("C", "5");
  strings.Move(0, 2);
  strings.Exchange(0, 1);
  EXPECT_THROW(strings.Move(0, 3), EListError);
  EXPECT_THROW(strings.Exchange(0, -1), EListError);
  strings.Assign(strings);
  EXPECT_EQ(strings.CommaText(), "C=5,b=4,plain");
}

TEST(StringList, KeepsDataWithItsStringWhileSorted) {
  TStringList list{"pear", "Apple"};
  list.AddObject("fig", 7);
  list.SetSorted(true);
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
  EXPECT_EQ(list.Count(), 5);
}

TEST(StringList, ReportsAnUpdateOnceAndSurvivesItsHandlers) {
  auto list = std::make_unique<TStringList>();
  std::string events;
  list->OnChanging = [&](TObject*) { events += '<'; };
  list->OnChange = [&](TObject*) { events += '>'; };
  list->Clear();
  list->Add("a");
  list->Assign(TStringList{"b", "c"});
  EXPECT_EQ(events, "<><>");

  list->OnChange = [](TObject*) { throw EAbort(); };
  EXPECT_THROW(list->SetText("d\ne"), EAbort);
  list->OnChange = [&](TObject*) { list.reset(); };
  list->SetText("f");
  EXPECT_EQ(list, nullptr);
}

}  // namespace
}  // namespace vux
