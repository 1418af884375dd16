/*
 * Sends text, a bitmap and a component through the system clipboard and reads them back. The tests
 * share this one clipboard, so each puts its own content there before reading.
 */
#include <gtest/gtest.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/windowing/Clipboard.h>
#include <vux/platform/windowing/MenuItem.h>

namespace vux {
namespace {

TEST(Clipboard, HoldsTextOrABitmap) {
  Clipboard().SetAsText("one\r\ntwo");
  EXPECT_EQ(Clipboard().AsText(), "one\r\ntwo");
  TBitmap pasted;
  EXPECT_FALSE(Clipboard().GetBitmap(pasted));

  TBitmap bitmap(3, 2, TPixelFormat::pf24bit);
  bitmap.Canvas().SetPixel(2, 1, clRed);
  Clipboard().SetBitmap(bitmap);
  // Setting the bitmap replaced the earlier text; the two do not lie side by side.
  EXPECT_EQ(Clipboard().AsText(), "");
  ASSERT_TRUE(Clipboard().GetBitmap(pasted));
  EXPECT_EQ(pasted.Size(), bitmap.Size());
  EXPECT_EQ(pasted.Canvas().Pixel(2, 1), clRed);
}

TEST(Clipboard, CopiesAComponentAndRefusesADamagedOne) {
  RegisterClasses<TMenuItem>();
  const TOwned<TComponent> owner = CreateOwned<TComponent>();
  TMenuItem& item = *Create<TMenuItem>(owner.Get());
  item.SetName("Item");
  item.SetCaption("Copied");
  Clipboard().SetComponent(item);

  // The first argument becomes the copy's owner and the second its parent, so the copy lands
  // inside the very item it was made from.
  const auto* copy = dynamic_cast<TMenuItem*>(Clipboard().GetComponent(owner.Get(), &item));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Caption(), "Copied");
  EXPECT_EQ(copy->Owner(), owner.Get());
  EXPECT_EQ(copy->Parent(), &item);

  // A form signature with a single byte after it, so reading starts and then fails. An empty
  // clipboard, by contrast, gives null without raising.
  const std::uint8_t damaged[] = {'T', 'P', 'F', '0', 200};
  Clipboard().SetBuffer(ComponentClipboardFormat(), damaged);
  EXPECT_THROW(Clipboard().GetComponent(owner.Get(), nullptr), EReadError);
  Clipboard().Clear();
  EXPECT_EQ(Clipboard().GetComponent(owner.Get(), nullptr), nullptr);
}

}  // namespace
}  // namespace vux
