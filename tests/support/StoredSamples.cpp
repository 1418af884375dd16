/*
 * Builds small filled lists, buffers and linked settings components for tests to store and read
 * back. The list makers add their items through the public setters, a plain one before a
 * compressed one, so that both ways of storing are covered. The buffer helpers work as a pair: one
 * teaches the buffer to measure a text, the other calls it and then puts texts in.
 */
#include <tests/support/StoredSamples.h>
#include <tests/support/Waves.h>
#include <vux/platform/runtime/MemoryStream.h>

#include <cstdlib>
#include <cstring>

namespace vux::test {

TOwned<TVUXImageList> SampleImageList(TSamplePicture picture) {
  TOwned<TVUXImageList> list = CreateOwned<TVUXImageList>();
  auto& strip = list->AddItem();
  strip.SetWidth(6);
  strip.SetHeight(5);
  strip.Add(picture(6, 5, TPixelFormat::pf24bit));
  // The same picture goes in twice, once whole and once with yellow as the mask color.
  strip.AddMasked(picture(6, 5, TPixelFormat::pf24bit), clYellow);
  auto& packed = list->AddItem();
  packed.SetCompressed(true);
  packed.SetWidth(4);
  packed.SetHeight(4);
  packed.Add(picture(4, 4, TPixelFormat::pf8bit));
  return list;
}

TOwned<TVUXBitmapList> SampleBitmapList(TSamplePicture picture) {
  TOwned<TVUXBitmapList> list = CreateOwned<TVUXBitmapList>();
  for (const bool compressed : {false, true}) {
    auto& item = list->AddItem();
    item.SetDescription(compressed ? "packed" : "plain");
    item.SetCompressed(compressed);
    item.SetBitmap(picture(7, 5, compressed ? TPixelFormat::pf24bit : TPixelFormat::pf4bit));
  }
  return list;
}

TOwned<TVUXWaveList> SampleWaveList() {
  TOwned<TVUXWaveList> list = CreateOwned<TVUXWaveList>();
  for (const bool compressed : {false, true}) {
    auto& item = list->AddItem();
    item.SetCompressed(compressed);
    // 48 bytes of samples are 12 sample frames, at 4 bytes for two channels of 16 bits.
    TStringStream wave(SilentWave(48));
    item.Wave().LoadFromStream(wave);
  }
  return list;
}

TOwned<TVUXStringList> SampleStringList() {
  TOwned<TVUXStringList> list = CreateOwned<TVUXStringList>();
  for (const bool compressed : {false, true}) {
    auto& item = list->AddItem();
    item.SetDescription("lines");
    item.SetCompressed(compressed);
    // Holds an empty line, which has to survive storing, and repeated words that give the
    // compressor something to shorten.
    item.Items().SetText("alpha\r\nbeta\r\n\r\ngamma gamma gamma gamma\r\n");
  }
  return list;
}

TOwned<TVUXGenericList> SampleGenericList() {
  TOwned<TVUXGenericList> list = CreateOwned<TVUXGenericList>();
  for (const bool compressed : {false, true}) {
    auto& item = list->AddItem();
    item.SetCompressed(compressed);
    item.SetFileName("data.bin");
    item.Data().WriteString("some data, some data, some data");
  }
  return list;
}

void GiveTextItemSizes(TVUXBuffer& buffer) {
  buffer.OnGetItemSize = [](TObject*, void* item, int& size) {
    // Counts the ending zero too: "first" takes 6 bytes and the empty text 1. An item without that
    // zero would be read past its end.
    size = static_cast<int>(std::strlen(static_cast<char*>(item))) + 1;
  };
}

void FillSampleBuffer(TVUXBuffer& buffer) {
  // Set before the first Put, so that the handler is in place whenever the buffer asks for a size.
  GiveTextItemSizes(buffer);
  for (const std::string_view text : {"first", "", "a longer third item"}) {
    auto* item = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(item, text.data(), text.size());
    // A string_view promises no ending zero, so it is written by hand.
    item[text.size()] = '\0';
    // A refused item still belongs to this function and is freed here; an accepted one is left to
    // the buffer.
    if (!buffer.Put(item)) std::free(item);
  }
}

void LinkSettings(TVUXIniCtrl& ini, TVUXForm& keeper, TVUXMRUList& recent, std::string_view file_name) {
  ini.SetIniPrefix(TVUXPathPrefix::ppFixed);
  ini.SetIniFile(file_name);
  // The prefix, the file and the target are all set before the two components are linked, so they
  // never see a half-configured `ini`.
  ini.SetTarget(TVUXIniTarget::itIniFile);
  keeper.SetIniUse(TVUXIniUse::ioUseLink);
  keeper.SetIniLink(&ini);
  keeper.SetIniSaveOptions(TVUXFormIniSaveOptions::All());
  recent.SetIniUse(TVUXIniUse::ioUseLink);
  recent.SetIniLink(&ini);
}

}  // namespace vux::test
