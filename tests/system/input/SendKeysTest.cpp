#include <tests/support/FormTest.h>
#include <tests/support/TempFolder.h>
#include <vux/platform/stock/Edit.h>
#include <vux/system/input/VUXKeyScript.h>
#include <vux/system/input/VUXSendKeys.h>

namespace vux {
namespace {

/// Spells the keys: "<S " holds Shift, "S> " releases it, letters and digits are themselves, other keys numbers.
struct TKeyLog final : TVUXKeySink {
  void BeforeKey() override {}
  void PressKey(std::uint8_t key, TVUXSendKeyMode mode) override {
    if (mode == TVUXSendKeyMode::kmDown) {
      text += key >= '0' && key <= 'Z' ? std::string(1, static_cast<char>(key)) : '#' + std::to_string(key);
    } else {
      const std::string modifier(1, "SCA"[key - VK_SHIFT]);
      text += mode == TVUXSendKeyMode::kmhold ? '<' + modifier : modifier + '>';
    }
    text += ' ';
  }

  std::string text;
};

TEST(KeyScript, PlaysTheNotation) {
  const std::pair<const char*, const char*> rows[] = {
      {"+ab", "<S A B S> "},         {"+aBc", "<S A B C S> "},
      {"+(ab)c", "<S A B S> C "},    {"^c~", "<C C C> #13 "},
      {"%+(~)", "<A <S #13 S> A> "}, {"{tab 3}{TAB 0}{TAB x}", "#9 #9 #9 #9 "},
      {"{TAB 2147483647}", "#9 "},   {"{a}{FOO}{F16}{PRTSC}", "<S A S> <S F S> #127 #42 "},
      {"{%}", "<S 5 S> "},           {"{}{ 2}a{TAB", "A "},
  };
  for (const auto& [keys, expected] : rows) {
    TKeyLog log;
    PlayKeyScript(keys, false, log);
    EXPECT_EQ(log.text, expected) << keys;
  }
}

TEST(KeyScript, AnErrorLeavesNoModifierDown) {
  for (const char* keys : {"^{TAB x}", "^{TAB 1001}", "^\xF7"}) {
    SCOPED_TRACE(keys);
    TKeyLog log;
    EXPECT_THROW(PlayKeyScript(keys, true, log), Exception) << keys;
    EXPECT_EQ(log.text, "<C C> ");
  }
}

using SendKeysTest = test::TFormTest;

TEST_F(SendKeysTest, TypesAFileIntoTheWindowOfATitle) {
  form->SetCaption("Target");
  auto& edit = Add<TEdit>(Bounds(8, 8, 200, 21));
  edit.SetFocus();
  auto& keys = Add<TVUXSendKeys>();
  const test::TTempFolder folder;

  EXPECT_FALSE(keys.AppActivate("No such window"));
  EXPECT_TRUE(keys.AppActivate("Target"));
  keys.SendFile(folder.Write("keys.txt", "ello!?{BS}{HOME}+(h)"), true);
  test::Pump();

  EXPECT_EQ(edit.Text(), "Hello!");
}

TEST_F(SendKeysTest, StartsAndEndsAProgram) {
  auto& keys = Add<TVUXSendKeys>();
  EXPECT_FALSE(keys.Shell("nothing.unknown"));
  EXPECT_FALSE(keys.ShellTerminate());

  ASSERT_TRUE(keys.Shell("notepad.exe"));
  EXPECT_TRUE(test::PumpUntil([&, ended = false]() mutable { return ended = ended || keys.ShellTerminate(); }));
}

}  // namespace
}  // namespace vux
