#pragma once

#include <vux/core/containers/VUXCustomContainer.h>
#include <vux/core/sound/VUXWave.h>

namespace vux {

/// An item that is one sound.
class TVUXWaveListItem : public TVUXListItem {
  VUX_CLASS(TVUXWaveListItem, TVUXListItem);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXWaveListItem() { ForwardChangesOf(wave_); }

  void Assign(const TPersistent& source) override;

  TVUXWave& Wave() { return wave_; }
  const TVUXWave& Wave() const { return wave_; }
  void SetWave(const TVUXWave& value) { wave_.Assign(value); }

  bool GetEmpty() const override { return wave_.Empty(); }
  void FreeData() override { wave_.FreeWave(); }

 protected:
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) override;

 private:
  TVUXWave wave_;
};

using TVUXWaveListBase = TVUXContainerOf<TVUXWaveListItem, TVUXListItemClassType::icWave>;

/// A container of sounds.
class TVUXWaveList : public TVUXWaveListBase {
  VUX_CLASS(TVUXWaveList, TVUXWaveListBase);
  static void Describe(TClassBuilder<Self>& type);
};

/// Reads one sound of a wave list file.
void VUXWVLGetItem(std::string_view file_name, int index, TVUXWave& wave);

}  // namespace vux
