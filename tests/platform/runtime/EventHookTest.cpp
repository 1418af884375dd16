/*
 * Checks that hooks chained onto an event can be taken out in whatever order, without disturbing
 * the other handlers. The source's handlers append their letters to a log, so the order of calls
 * can be read as a string.
 */
#include <gtest/gtest.h>
#include <vux/platform/runtime/EventHook.h>

#include <algorithm>
#include <array>

namespace vux {
namespace {

struct TSource : TObject {
  TNotifyEvent Append(char letter) {
    return [this, letter](TObject*) { calls += letter; };
  }

  std::string Raise() {
    // A hook's handler runs before the one it found installed, so a, b and c on top of the
    // source's own handler give "cba.".
    OnEvent(this);
    return std::exchange(calls, {});
  }

  std::string calls;
  TNotifyEvent OnEvent = Append('.');
};

TEST(EventHook, HooksGoInAnyOrder) {
  // The letters must start out sorted, since next_permutation stops after the last order; this way
  // all six are tried.
  std::string order = "abc";
  do {
    TSource source;
    const TNotifyEvent own_handler = source.OnEvent;
    std::array<TEventHook, 3> hooks;
    for (const char letter : {'a', 'b', 'c'})
      hooks[letter - 'a'].Install(source, source.OnEvent, source.Append(letter));

    std::string expected = "cba.";
    for (const char letter : order) {
      hooks[letter - 'a'].Remove();
      std::erase(expected, letter);
      EXPECT_EQ(source.Raise(), expected) << order;
    }
    EXPECT_TRUE(source.OnEvent == own_handler) << order;
  } while (std::ranges::next_permutation(order).found);
}

TEST(EventHook, AChainMadeByHandOutlivesTheHookBehindIt) {
  // Declared before the source, this hook is destroyed after it and has to cope with an event that
  // no longer exists.
  TEventHook outliving_hook;
  TSource source;
  outliving_hook.Install(source, source.OnEvent, source.Append('a'));
  {
    TEventHook hook;
    hook.Install(source, source.OnEvent, source.Append('b'));
    // The lambda keeps a copy of the chain with b in it. Once the inner hook is gone, that copy
    // must still lead on to a, but without calling b.
    source.OnEvent = [saved = source.OnEvent](TObject* sender) { saved(sender); };
  }
  EXPECT_EQ(source.Raise(), "a.");
}

}  // namespace
}  // namespace vux
