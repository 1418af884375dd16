/*
 * Tests a stack of untyped heap items whose size and disposal are supplied by handlers. The
 * fixture uses one-letter items and collects what the stack discards, refuses or returns, so that
 * ownership of each item shows up as text. Items change hands through Put and Get, and streams
 * store them from the oldest to the newest. Stream tests build the bytes by hand to check the
 * layout and the behaviour on damaged input.
 */
#include <gtest/gtest.h>
#include <tests/support/TempFolder.h>
#include <vux/core/buffers/VUXDynLIFOBuffer.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/MemoryStream.h>

#include <cstdlib>

namespace vux {
namespace {

using namespace std::string_literals;

// The first four bytes hold the length, least significant first: 0x17 is 23, the 22 visible
// characters and the closing zero byte. The s suffix keeps the embedded zeros.
const std::string kHeader = "\x17\0\0\0@VUXBufferStream-V0.1@\0"s;

/// The stored form of one-letter items.
std::string Stored(std::string_view letters) {
  std::string bytes = kHeader;
  // Each item is a four-byte size, here 1, followed by its bytes.
  for (const char letter : letters) bytes += "\1\0\0\0"s + letter;
  return bytes;
}

/// A stack of letters, one to an item.
class LIFOBuffer : public testing::Test {
 protected:
  LIFOBuffer() {
    stack.OnGetItemSize = [](TObject*, void*, int& size) { size = 1; };
    stack.OnDisposeItem = [this](TObject*, void* item) { discarded += Consume(item); };
  }

  static char Consume(void* item) {
    const char letter = *static_cast<char*>(item);
    // Also frees items created by loading, so the stack has to allocate these with malloc, too.
    std::free(item);
    return letter;
  }

  void Put(std::string_view letters) {
    for (const char letter : letters) {
      auto* item = static_cast<char*>(std::malloc(1));
      *item = letter;
      // A refused item still belongs to the caller, who has to free it.
      if (!stack.Put(item)) refused += Consume(item);
    }
  }

  std::string TakeAll() {
    std::string letters;
    while (void* item = stack.Get()) letters += Consume(item);
    return letters;
  }

  void Load(std::string_view bytes) {
    TStringStream stream(bytes);
    stack.LoadFromStream(stream);
  }

  // Declared before the stack, whose destructor calls the dispose handler and appends here.
  std::string discarded;
  std::string refused;
  TVUXDynLIFOBuffer stack;
};

TEST_F(LIFOBuffer, AFullStackForgetsItsOldestItemOrRefusesTheNewOne) {
  stack.SetMaxCount(3);
  Put("abcde");
  stack.SetOverwrite(false);
  Put("f");
  EXPECT_EQ(discarded, "ab");
  EXPECT_EQ(refused, "f");
  EXPECT_EQ(TakeAll(), "edc");
}

TEST_F(LIFOBuffer, ACapacityOfOneClearsFromTheTop) {
  Put("abc");
  stack.SetMaxCount(1);
  Put("d");
  // Reducing to one item discards from the top, c before b before a, unlike the overflow of a
  // larger stack, which drops the oldest first.
  EXPECT_EQ(discarded, "cba");
  EXPECT_EQ(TakeAll(), "d");
}

TEST_F(LIFOBuffer, DestructionDiscardsWhatIsLeft) {
  {
    TVUXDynLIFOBuffer other;
    other.OnDisposeItem = stack.OnDisposeItem;
    Put("a");
    // Get hands the item over without disposing of it, so it is discarded once, by the stack that
    // holds it at the end.
    other.Put(stack.Get());
  }
  EXPECT_EQ(discarded, "a");
}

TEST_F(LIFOBuffer, AFileHoldsTheOldestFirstAndReplacesTheItems) {
  const test::TTempFolder folder;
  Put("abc");
  stack.SaveToFile(folder.Path("stack"));
  EXPECT_EQ(folder.Read("stack"), Stored("abc"));

  stack.LoadFromFile(folder.Path("stack"));
  EXPECT_EQ(discarded, "cba");
  EXPECT_EQ(TakeAll(), "cba");
}

TEST_F(LIFOBuffer, ItemsOfUnknownSizeComeBackEmpty) {
  Put("ab");
  stack.OnGetItemSize = nullptr;
  TMemoryStream stream;
  stack.SaveToStream(stream);

  TVUXDynLIFOBuffer other;
  // Saving left the position at the end. Without a size handler the items are stored without data,
  // but their number survives.
  stream.SetPosition(0);
  other.LoadFromStream(stream);
  EXPECT_EQ(other.Count(), 2);
}

TEST_F(LIFOBuffer, LoadedItemsThatFindNoRoomAreDiscarded) {
  stack.SetMaxCount(2);
  stack.SetOverwrite(false);
  Load(Stored("abcd"));
  // While loading there is no caller to take a refused item back, so the stack disposes of it.
  EXPECT_EQ(discarded, "cd");
}

TEST_F(LIFOBuffer, AForeignStreamChangesNothing) {
  Put("a");
  // A wrong header length and a zero one are both taken as foreign data: no exception, and the
  // existing item stays.
  Load("\4\0\0\0@VUXBufferStream-V0.1@\0"s);
  Load("\0\0\0\0"s);
  EXPECT_EQ(TakeAll(), "a");
}

TEST_F(LIFOBuffer, DamageRaisesAndKeepsTheItemsBeforeIt) {
  // Each damage is read first as the header and then as a third item. As sizes these are -1, the
  // largest 32-bit integer, one byte more than is left, and a size cut off halfway.
  for (const std::string& damage : {"\xFF\xFF\xFF\xFF"s, "\xFF\xFF\xFF\x7F"s, "\2\0\0\0x"s, "\1\0"s}) {
    SCOPED_TRACE(testing::PrintToString(damage));
    EXPECT_THROW(Load(damage), EReadError);
    EXPECT_THROW(Load(Stored("ab") + damage), EReadError);
    // Also empties the stack for the next round.
    EXPECT_EQ(TakeAll(), "ba");
  }
}

}  // namespace
}  // namespace vux
