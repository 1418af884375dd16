/*
 * Registers callbacks that each build a small list or entry, fill it with made-up content and open
 * the matching editor on it. Nothing is created until a callback runs, and what it creates is
 * owned by that call and freed when the editor returns. Show serves the functions that edit whole
 * lists and EditItem those that edit one entry, while two dialogs are driven directly.
 */
#include <vux/design/lists/VUXListEditorSamples.h>

#include <vux/core/containers/VUXBitmapList.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/core/containers/VUXStringList.h>
#include <vux/core/containers/VUXWaveList.h>
#include <vux/design/lists/VUXAviEditorDlg.h>
#include <vux/design/lists/VUXBitmapItemPropertiesEditorDlg.h>
#include <vux/design/lists/VUXBitmapPropertiesEditorDlg.h>
#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/design/lists/VUXStringListItemPropertiesEditorDlg.h>
#include <vux/design/lists/VUXWaveItemPropertiesEditorDlg.h>
#include <vux/platform/ide/EditorRegistry.h>

namespace vux {
namespace {

constexpr int kSampleImages = 3;

TBitmap SampleImage(int index) {
  TBitmap image(TSize(16, 16), TPixelFormat::pf24bit);
  // Each index gets a colour of its own: 0 gives (0, 120, 220), 1 gives (60, 120, 160) and 2 gives
  // (120, 120, 100). Beyond index 3 the blue part would turn negative.
  image.Canvas().Brush().SetColor(RgbColor(60 * index, 120, 220 - 60 * index));
  image.Canvas().FillRect(image.Rect());
  return image;
}

// `List` is deduced from both function pointers, so an editor and a filler of different lists do
// not compile together. The editor's answer is dropped with the list.
template <class List>
void Show(bool (*edit)(List&), void (*fill)(List&)) {
  const TOwned<List> list = CreateOwned<List>();
  fill(*list);
  edit(*list);
}

void FillImages(TVUXImageList& list) {
  TVUXImageListItem& strip = list.AddItem();
  strip.SetDescription("Arrows");
  for (int index = 0; index < kSampleImages; ++index) strip.Add(SampleImage(index));
}

void FillBitmaps(TVUXBitmapList& list) {
  for (int index = 0; index < kSampleImages; ++index) {
    TVUXBitmapListItem& item = list.AddItem();
    item.SetBitmap(SampleImage(index));
    item.SetIdent(static_cast<std::uint16_t>(index));
    item.SetDescription("Picture " + std::to_string(index));
  }
}

void FillWaves(TVUXWaveList& list) { list.AddItem().SetDescription("Signal"); }

void FillStrings(TVUXStringList& list) {
  TVUXStringListItem& item = list.AddItem();
  item.SetDescription("Greeting");
  item.Items().Add("Hello");
}

template <class Item, class Fill>
void EditItem(bool (*edit)(Item&, int, bool), Fill fill) {
  const TOwned<Item> item = CreateOwned<Item>();
  fill(*item);
  // Edited as the entry at index 0 that already exists, not as one being added.
  edit(*item, 0, false);
}

}  // namespace

void RegisterListEditorSamples() {
  RegisterEditorSample([] { Show(&VUXCPGetImageList, &FillImages); });
  RegisterEditorSample([] { Show(&VUXCPGetBitmapList, &FillBitmaps); });
  RegisterEditorSample([] { Show(&VUXCPGetWaveList, &FillWaves); });
  RegisterEditorSample([] { Show(&VUXCPGetStringList, &FillStrings); });
  RegisterEditorSample(
      [] { EditItem(&VUXEditBitmapItem, [](TVUXBitmapListItem& item) { item.SetBitmap(SampleImage(1)); }); });
  RegisterEditorSample([] { EditItem(&VUXEditWaveItem, [](TVUXWaveListItem&) {}); });
  RegisterEditorSample(
      [] { EditItem(&VUXEditStringListItem, [](TVUXStringListItem& item) { item.Items().Add("Hello"); }); });
  RegisterEditorSample([] {
    const TOwned<TVUXImageListItem> strip = CreateOwned<TVUXImageListItem>();
    const TOwned<TVUXFrmprop> dialog = CreateOwned<TVUXFrmprop>();
    dialog->FillProperties(*strip);
    dialog->Execute();
  });
  // The temporary owner lives to the end of the full expression, so the dialog outlasts Execute.
  RegisterEditorSample([] { CreateOwned<TVUXFrmcavi>()->Execute(); });
}

}  // namespace vux
