#include <vux/core/containers/VUXStringList.h>
#include <vux/core/streams/VUXStreamUtils.h>

namespace vux {

void TVUXStringListItem::Describe(TClassBuilder<Self>& type) {
  type.Publish("Items", &Self::Items).Stored(false);
  type.Publish("Description");
  type.Publish("Ident");
}

void TVUXStringListItem::Assign(const TPersistent& source) {
  if (const auto* lines = dynamic_cast<const TStrings*>(&source)) return SetItems(*lines);
  const auto* item = dynamic_cast<const TVUXStringListItem*>(&source);
  if (item == nullptr) return Base::Assign(source);
  AssignStd(*item);
  SetItems(item->lines_);
}

void TVUXStringListItem::ReadData(TStream& stream) {
  if (ReadStd(stream) & kHasData) {
    stReadStringList(stream, lines_, Compressed());
  } else {
    FreeData();
  }
}

void TVUXStringListItem::WriteData(TStream& stream) {
  if (WriteStd(stream) & kHasData) stWriteStringList(stream, lines_, Compressed());
}

void TVUXStringList::Describe(TClassBuilder<Self>& type) { type.Publish("DefaultCompressed"); }

}  // namespace vux
