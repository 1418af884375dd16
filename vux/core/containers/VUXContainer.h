#pragma once

#include <vux/core/containers/VUXBitmapList.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/core/containers/VUXStringList.h>
#include <vux/core/containers/VUXWaveList.h>

#include <array>

namespace vux {

/// A list each of bitmaps, image strips, sounds and texts. At design time a container copies every list that changes
/// into the global container, so that controls in the designer draw what the running program will have.
class TVUXContainer : public TVUXBaseContainer {
  VUX_CLASS(TVUXContainer, TVUXBaseContainer);

 public:
  TVUXContainer();

  TVUXBitmapList& BitmapList() const { return bitmap_list_; }
  void SetBitmapList(const TVUXBitmapList& value) { bitmap_list_.Assign(value); }
  TVUXImageList& ImageList() const { return image_list_; }
  void SetImageList(const TVUXImageList& value) { image_list_.Assign(value); }
  TVUXWaveList& WaveList() const { return wave_list_; }
  void SetWaveList(const TVUXWaveList& value) { wave_list_.Assign(value); }
  TVUXStringList& StringList() const { return string_list_; }
  void SetStringList(const TVUXStringList& value) { string_list_.Assign(value); }

  /// The four, in the order above.
  std::array<TVUXCustomContainer*, 4> Lists() const {
    return {&bitmap_list_, &image_list_, &wave_list_, &string_list_};
  }

  void GetChange(TObject* sender) override;

 private:
  TVUXBitmapList& bitmap_list_ = *Create<TVUXBitmapList>(this);
  TVUXImageList& image_list_ = *Create<TVUXImageList>(this);
  TVUXWaveList& wave_list_ = *Create<TVUXWaveList>(this);
  TVUXStringList& string_list_ = *Create<TVUXStringList>(this);
};

/// The application-wide container. It exists while the core is started.
TVUXContainer& VUXContainer();

/// The steps of the core's start-up that make and free it.
void InitializeGlobalContainer();
void FinalizeGlobalContainer();

}  // namespace vux
