// The five list files, in which containers keep their items, and the way to read one item of a file.

#include <tests/fuzz/Fuzz.h>
#include <tests/fuzz/Samples.h>
#include <tests/support/StoredSamples.h>
#include <vux/core/containers/VUXListFile.h>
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

TBytes ImageListSample() { return FileOf(*test::SampleImageList(SamplePicture)); }
TBytes BitmapListSample() { return FileOf(*test::SampleBitmapList(SamplePicture)); }
TBytes WaveListSample() { return FileOf(*test::SampleWaveList()); }
TBytes StringListSample() { return FileOf(*test::SampleStringList()); }
TBytes GenericListSample() { return FileOf(*test::SampleGenericList()); }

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
