#include <vux/core/containers/VUXListFile.h>
#include <vux/core/containers/VUXWaveList.h>
#include <vux/core/streams/VUXStreamUtils.h>

namespace vux {

void TVUXWaveListItem::Describe(TClassBuilder<Self>& type) {
  type.Publish("Wave", &Self::Wave).Stored(false);
  type.Publish("Description");
  type.Publish("Ident");
}

void TVUXWaveListItem::Assign(const TPersistent& source) {
  const auto* item = dynamic_cast<const TVUXWaveListItem*>(&source);
  if (item == nullptr) return Base::Assign(source);
  AssignStd(*item);
  SetWave(item->wave_);
}

void TVUXWaveListItem::ReadData(TStream& stream) {
  if (ReadStd(stream) & kHasData) {
    stReadWave(stream, wave_, Compressed());
  } else {
    FreeData();
  }
}

void TVUXWaveListItem::WriteData(TStream& stream) {
  if (WriteStd(stream) & kHasData) stWriteWave(stream, wave_, Compressed());
}

void TVUXWaveList::Describe(TClassBuilder<Self>& type) { type.Publish("DefaultCompressed"); }

void VUXWVLGetItem(std::string_view file_name, int index, TVUXWave& wave) {
  const auto item = CreateOwned<TVUXWaveListItem>();
  VUXListGetItemFromFile(file_name, TVUXListItemClassType::icWave, index, *item);
  wave.Assign(item->Wave());
}

}  // namespace vux
