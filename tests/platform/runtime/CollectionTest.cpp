/*
 * Checks how a collection orders its items and reports changes to them. The test item changes its
 * letter through a setter that calls Changed, and the test collection logs each resulting Update
 * call in a string, so order and notifications can both be compared as text.
 */
#include <gtest/gtest.h>
#include <vux/platform/runtime/Collection.h>
#include <vux/platform/runtime/Component.h>

namespace vux {
namespace {

class TBook : public TCollectionItem {
 public:
  void SetLetter(char value) {
    letter = value;
    Changed(false);
  }
  void Assign(const TPersistent& source) override { SetLetter(dynamic_cast<const TBook&>(source).letter); }

  char letter = '?';
};

class TBooks : public TCollectionOf<TBook> {
 public:
  using TCollectionOf::TCollectionOf;

  std::string Letters() const {
    std::string letters;
    for (const TBook& book : Items()) letters += book.letter;
    return letters;
  }

  std::string updates;

 protected:
  // A null item means that the change concerns the whole collection, as after Add or Insert; it is
  // logged as '*'.
  void Update(TCollectionItem* item) override { updates += item != nullptr ? static_cast<TBook*>(item)->letter : '*'; }
};

class TShelf : public TComponent {
  VUX_CLASS(TShelf, TComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TBooks& Books() { return books_; }

 private:
  TBooks books_{this};
};

void TShelf::Describe(TClassBuilder<Self>& type) { type.Publish("Books", &Self::Books); }

TEST(Collection, OrdersItsItemsAndReportsChanges) {
  const auto shelf = CreateOwned<TShelf>();
  shelf->SetName("Shelf");
  TBooks& books = shelf->Books();
  books.Add().SetLetter('a');
  books.Add().SetLetter('b');
  books.Insert(0).SetLetter('c');
  EXPECT_EQ(books.updates, "*a*b*c");

  // The order goes from cab to abc, then to bac. With three items, index 3 and insertion at 4 are
  // out of range and must change nothing.
  books[0].SetIndex(2);
  books[1].SetIndex(0);
  EXPECT_THROW(books[0].SetIndex(3), EListError);
  EXPECT_THROW(books.Insert(4), EListError);
  EXPECT_EQ(books.Letters(), "bac");
  EXPECT_EQ(books[2].GetNamePath(), "Shelf.Books[2]");

  const TWeakRef<TBook> freed = &books[1];
  freed->Free();
  EXPECT_EQ(freed, nullptr);

  TBooks copy;
  copy.Assign(books);
  copy.Assign(copy);
  EXPECT_EQ(copy.Letters(), "bc");
  // Assign copies letters through the notifying setter, yet both calls together log a single '*'.
  EXPECT_EQ(copy.updates, "*");
}

TEST(Collection, DropsAnItemThatFailsToFinish) {
  struct TFailing : TCollectionItem {
    void AfterConstruction() override { throw EAbort(); }
  };
  TCollectionOf<TFailing> collection;
  EXPECT_THROW(collection.Add(), EAbort);
  // The exception passes through Add, and the unfinished item must not stay in the list.
  EXPECT_EQ(collection.Count(), 0);
}

}  // namespace
}  // namespace vux
