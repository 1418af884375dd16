#include <tests/support/FormTest.h>
#include <vux/controls/bars/VUXCaret.h>
#include <vux/controls/panels/VUXSimplePanel.h>
#include <vux/core/containers/VUXBitmapList.h>

namespace vux {
namespace {

using enum TVUXCaretStyles;
using CaretTest = test::TFormTest;

GUITHREADINFO SystemCaret() {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetCurrentThreadId(), &info);
  return info;
}

TSize SystemCaretSize() { return TRect(SystemCaret().rcCaret).Size(); }

TEST_F(CaretTest, TakesItsShapeWhenBuilt) {
  TVUXCaret caret(Add<TVUXSimplePanel>());
  caret.SetWidth(8);
  caret.SetHeight(16);
  caret.SetDefaultHeight(13);
  caret.SetBitmap(TBitmap(4, 4));
  const std::pair<TVUXCaretStyles, TSize> shapes[] = {{csDefault, {1, 13}},    {csBlock, {8, 16}},
                                                      {csUnder, {8, 1}},       {csOver, {8, 1}},
                                                      {csUnderBlock, {8, 16}}, {csBitmap, {4, 4}}};
  for (const auto& [style, size] : shapes) {
    caret.SetStyle(style);
    caret.BuildCaret();
    EXPECT_EQ(SystemCaretSize(), size) << EnumName(style);
  }
  caret.SetCaretBmpMode(TVUXCaretBitmap::cbTile);
  caret.BuildCaret();
  EXPECT_EQ(SystemCaretSize(), TSize(8, 16));
}

TEST_F(CaretTest, PutsTheWholeBlinkTimeBack) {
  const TScopeExit restore([before = GetCaretBlinkTime()] { SetCaretBlinkTime(before); });
  SetCaretBlinkTime(INFINITE);
  {
    TVUXCaret caret(Add<TVUXSimplePanel>());
    caret.SetBlinkRate(300);
    caret.Enable();
    EXPECT_EQ(GetCaretBlinkTime(), 300u);
    caret.Disable();
    EXPECT_EQ(GetCaretBlinkTime(), INFINITE);
    caret.Enable();
  }
  EXPECT_EQ(GetCaretBlinkTime(), INFINITE);
  EXPECT_EQ(SystemCaret().hwndCaret, nullptr);
}

TEST_F(CaretTest, LeavesAnotherWindowsCaretAlone) {
  auto& owner = Add<TVUXSimplePanel>();
  TVUXCaret active(owner);
  TVUXCaret idle(Add<TVUXSimplePanel>());
  active.Enable();
  idle.DestroyCaret();
  EXPECT_EQ(SystemCaret().hwndCaret, owner.Handle());
}

TEST_F(CaretTest, ForgetsAFreedImageList) {
  TVUXCaret caret(*form);
  caret.SetImageList(CreateOwned<TVUXBitmapList>().Get());
  EXPECT_EQ(caret.ImageList(), nullptr);
}

}  // namespace

}  // namespace vux
