#pragma once

#include <vux/core/base/VUXLayoutStyles.h>
#include <vux/core/base/VUXObject.h>
#include <vux/platform/graphics/Color.h>

namespace vux {

/// The segments of a progress bar.
class TVUXSmallBar : public TVUXObject {
  VUX_CLASS(TVUXSmallBar, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  void Assign(const TPersistent& source) override;

  bool AutoSize() const { return segments_.auto_size; }
  void SetAutoSize(bool value) { StoreAndNotify(segments_.auto_size, value); }
  TColor BarColor() const { return segments_.color; }
  void SetBarColor(TColor value) { StoreAndNotify(segments_.color, value); }
  std::uint8_t BarCount() const { return segments_.count; }
  void SetBarCount(std::uint8_t value) { StoreAndNotify(segments_.count, value); }

  /// The gap between the segments of a horizontal and of a vertical bar.
  std::uint8_t HSpace() const { return segments_.h_space; }
  void SetHSpace(std::uint8_t value) { StoreAndNotify(segments_.h_space, value); }
  std::uint8_t VSpace() const { return segments_.v_space; }
  void SetVSpace(std::uint8_t value) { StoreAndNotify(segments_.v_space, value); }

  /// The length of one segment in a bar of that size; 0 if there are none.
  int GetBarExtend(TVUXMeterDirection direction, int width, int height) const;

 private:
  struct TSegments {
    bool auto_size = true;
    std::uint8_t count = 10;
    std::uint8_t h_space = 3;
    std::uint8_t v_space = 3;
    TColor color = clNavy;
  };

  TSegments segments_;
};

}  // namespace vux
