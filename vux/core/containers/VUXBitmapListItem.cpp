/*
 * Holds one picture of a bitmap list and gets it on demand. Bitmap() calls Fetch while the bitmap
 * is empty, and Fetch picks the place by the container's Source, using Ident as resource number,
 * file number or index in a list file. FreeData empties the bitmap again, which makes the next
 * run-time access fetch anew. The stream methods carry the picture together with its flags.
 */
#include <vux/core/containers/VUXBitmapListItem.h>
#include <vux/core/containers/VUXCustomContainer.h>
#include <vux/core/containers/VUXListFile.h>
#include <vux/core/streams/VUXBitmapStreams.h>
#include <vux/core/text/VUXStrings.h>
#include <vux/platform/runtime/FileNames.h>

namespace vux {
namespace {

using enum TVUXListItemClassType;
using enum TVUXPathPrefix;

/// The file of one item: "C:\Pics\arr12.bmp" for item 12 of "C:\Pics\arrows.bml".
std::string ItemFileName(const TVUXCustomContainer& container, int ident) {
  constexpr std::size_t kStemLength = 3;
  // With ppFixed the folder comes from FileName itself. With another prefix it comes from the
  // prefix, and a folder in FileName is ignored.
  const std::string folder = container.Prefix() == ppFixed ? VUXSlashAdd(ExtractFilePath(container.FileName()))
                                                           : VUXCreatePathPrefix(container.Prefix(), true);
  return folder + ExtractFileName(container.FileName()).substr(0, kStemLength) + std::to_string(ident) +
         VUXICGetItemSuffix(icBitmap, true);
}

std::string LibraryFileName(const TVUXCustomContainer& container, int ident) {
  return IsOneOf(container.Prefix(), ppWindows, ppSystem) ? container.FileName() : ItemFileName(container, ident);
}

}  // namespace

void TVUXBitmapListItem::Describe(TClassBuilder<Self>& type) {
  // The bitmap is not stored as a property; WriteData puts it into the item's stream.
  type.Publish("Bitmap", &Self::Bitmap, &Self::SetBitmap).Stored(false);
  type.Publish("Ident").Stored(false);
  type.Publish("Description").Stored(false);
}

void TVUXBitmapListItem::Assign(const TPersistent& source) {
  const auto* item = dynamic_cast<const TVUXBitmapListItem*>(&source);
  if (item == nullptr) return Base::Assign(source);
  AssignStd(*item);
  pixel_format_ = item->pixel_format_;
  // Bitmap() may first fetch the picture for the source item, so the copy gets the picture itself
  // and not just the number to find it by.
  SetBitmap(item->Bitmap());
}

TBitmap& TVUXBitmapListItem::Bitmap() {
  // During loading the container's Source, Prefix and FileName may not have been read yet. A
  // bitmap that is still empty after a fetch is tried again at the next call.
  if (bitmap_.Empty() && !IsDesigning() && !IsLoading()) {
    if (const TVUXCustomContainer* container = Container()) Silently([&] { Fetch(*container); });
  }
  return bitmap_;
}

void TVUXBitmapListItem::Fetch(const TVUXCustomContainer& container) {
  using enum TVUXContainerSource;
  switch (container.Source()) {
    case sdComponent:
      // The picture is the item's own, so there is nowhere to fetch it from.
      break;
    case sdFile:
      VUXBMLGetItem(VUXCreatePathPrefix(container.Prefix(), true) + container.FileName(), Ident(), bitmap_);
      break;
    case sdAppResource:
      // Nothing here catches EResNotFound, so a missing resource raises, whereas the library case
      // below leaves the bitmap empty.
      bitmap_.LoadFromResourceID(GetModuleHandleA(nullptr), Ident());
      break;
    case sdLibResource:
      VUXBmpLoadFromFile(LibraryFileName(container, Ident()), Ident(), bitmap_);
      break;
    case sdPath:
      bitmap_.LoadFromFile(ItemFileName(container, Ident()));
      break;
  }
}

void TVUXBitmapListItem::FreeData() {
  Silently([this] { bitmap_.Assign(TBitmap()); });
}

void TVUXBitmapListItem::ReadData(TStream& stream) {
  // ReadStd must come first: its flags give the colour depth and tell whether a bitmap follows in
  // the stream.
  const TFlags flags = ReadStd(stream);
  pixel_format_ = PixelFormatOf(flags);
  if (flags & kHasData) {
    stReadBitmap(stream, bitmap_, Compressed());
  } else {
    // A record without data must also drop the picture that the item held before.
    FreeData();
  }
}

void TVUXBitmapListItem::WriteData(TStream& stream) {
  // Mirrors ReadData: the bitmap follows the standard part exactly when the written flags contain
  // kHasData.
  if (WriteStd(stream) & kHasData) stWriteBitmap(stream, bitmap_, Compressed(), VUXPixelFormatColors[pixel_format_]);
}

void VUXBMLGetItem(std::string_view file_name, int index, TBitmap& bitmap) {
  // A temporary item without a container, so Bitmap() below returns what was read and starts no
  // further fetch.
  const auto item = CreateOwned<TVUXBitmapListItem>();
  VUXListGetItemFromFile(file_name, icBitmap, index, *item);
  bitmap.Assign(item->Bitmap());
}

bool VUXBmpLoad(HINSTANCE module, int ident, TBitmap& bitmap) {
  // Only a missing resource becomes false; other exceptions reach the caller.
  try {
    bitmap.LoadFromResourceID(module, ident);
    return true;
  } catch (const EResNotFound&) {
    return false;
  }
}

bool VUXBmpLoadFromFile(const std::string& file_name, int ident, TBitmap& bitmap) {
  // As data: fetching a picture is no reason to run the library's code.
  const TModuleHandle module(LoadLibraryExA(file_name.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  return module && VUXBmpLoad(module.Get(), ident, bitmap);
}

}  // namespace vux
