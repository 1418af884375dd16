// The five list files, in which containers keep their items, and the way to read one item of a file.

#include <tests/fuzz/Fuzz.h>
#include <tests/fuzz/Samples.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/core/containers/VUXGenericList.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/core/containers/VUXListFile.h>
#include <vux/core/containers/VUXStringList.h>
#include <vux/core/containers/VUXWaveList.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/runtime/MemoryStream.h>

#include <exception>

namespace vux::fuzz {
namespace {

/// Items read from the file on demand: a few of them, however many the head claims.
constexpr int kItemsTried = 4;

template <class List>
TBytes FileOf(List& list) {
  const std::string file_name = WriteInputFile(VUXICGetSuffix(list.ItemClassType(), false), {});
  list.SaveToFile(file_name);
  TMemoryStream file;
  file.LoadFromFile(file_name);
  const auto bytes = file.Bytes();
  return TBytes(bytes.begin(), bytes.end());
}

TBytes ImageListSample() {
  const TOwned<TVUXImageList> list = CreateOwned<TVUXImageList>();
  auto& strip = list->AddItem();
  strip.SetWidth(6);
  strip.SetHeight(5);
  strip.Add(SamplePicture(6, 5, TPixelFormat::pf24bit));
  strip.AddMasked(SamplePicture(6, 5, TPixelFormat::pf24bit), clYellow);
  auto& packed = list->AddItem();
  packed.SetCompressed(true);
  packed.SetWidth(4);
  packed.SetHeight(4);
  packed.Add(SamplePicture(4, 4, TPixelFormat::pf8bit));
  return FileOf(*list);
}

TBytes BitmapListSample() {
  const TOwned<TVUXBitmapList> list = CreateOwned<TVUXBitmapList>();
  for (const bool compressed : {false, true}) {
    auto& item = list->AddItem();
    item.SetDescription(compressed ? "packed" : "plain");
    item.SetCompressed(compressed);
    item.SetBitmap(SamplePicture(7, 5, compressed ? TPixelFormat::pf24bit : TPixelFormat::pf4bit));
  }
  return FileOf(*list);
}

TBytes WaveListSample() {
  const TOwned<TVUXWaveList> list = CreateOwned<TVUXWaveList>();
  for (const bool compressed : {false, true}) {
    auto& item = list->AddItem();
    item.SetCompressed(compressed);
    TStringStream wave(SampleWave());
    item.Wave().LoadFromStream(wave);
  }
  return FileOf(*list);
}

TBytes StringListSample() {
  const TOwned<TVUXStringList> list = CreateOwned<TVUXStringList>();
  for (const bool compressed : {false, true}) {
    auto& item = list->AddItem();
    item.SetDescription("lines");
    item.SetCompressed(compressed);
    item.Items().SetText("alpha\r\nbeta\r\n\r\ngamma gamma gamma gamma\r\n");
  }
  return FileOf(*list);
}

TBytes GenericListSample() {
  const TOwned<TVUXGenericList> list = CreateOwned<TVUXGenericList>();
  for (const bool compressed : {false, true}) {
    auto& item = list->AddItem();
    item.SetCompressed(compressed);
    item.SetFileName("data.bin");
    item.Data().WriteString("some data, some data, some data");
  }
  return FileOf(*list);
}

/// Reads a few items one by one, as a control does.
template <class List>
void ReadItems(const std::string& file_name, TVUXListItemClassType class_type) {
  const TVUXListFileHead head = VUXListGetFileType(file_name);
  if (head.class_type != class_type) return;
  for (int index = 0; index < std::min<int>(kItemsTried, std::ssize(head.offsets)); ++index) {
    const TOwned<List> single = CreateOwned<List>();
    VUXListGetItemFromFile(file_name, head.offsets, index, single->AddItem());
  }
}

/// Reads the file whole and writes the list again, then a few items one by one. A file that cannot be read whole is
/// refused, even where some of its items can be read alone.
template <class List>
void ReadList(TInput input) {
  const TOwned<List> list = CreateOwned<List>();
  const std::string file_name = WriteInputFile(VUXICGetSuffix(list->ItemClassType(), false), input);
  std::exception_ptr whole_file_error;
  try {
    list->LoadFromFile(file_name);
    TMemoryStream again;
    list->SaveToStream(again);
  } catch (const Exception&) {
    whole_file_error = std::current_exception();
  }
  try {
    ReadItems<List>(file_name, list->ItemClassType());
  } catch (const Exception&) {
    if (!whole_file_error) throw;
  }
  if (whole_file_error) std::rethrow_exception(whole_file_error);
}

constexpr TFuzzReader kReaders[] = {
    {"ImageListFile", ImageListSample, ReadList<TVUXImageList>, kRefused},
    {"BitmapListFile", BitmapListSample, ReadList<TVUXBitmapList>, kRefused},
    {"WaveListFile", WaveListSample, ReadList<TVUXWaveList>, kRefused},
    {"StringListFile", StringListSample, ReadList<TVUXStringList>, kRefused},
    {"GenericListFile", GenericListSample, ReadList<TVUXGenericList>, kRefused},
};

}  // namespace

std::span<const TFuzzReader> ListReaders() { return kReaders; }

}  // namespace vux::fuzz
