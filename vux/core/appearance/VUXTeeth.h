#pragma once

#include <vux/core/base/VUXLayoutStyles.h>
#include <vux/core/base/VUXObject.h>
#include <vux/core/base/VUXPropertyTypes.h>
#include <vux/platform/runtime/Types.h>

namespace vux {

using TVUXTeethCount = int;
inline constexpr TTypeInfo kTeethCountType = IntegerRangeType("TVUXTeethCount", 0, 50);

/// A zigzag edge on one side of a rectangle.
class TVUXTeeth : public TVUXObject {
  VUX_CLASS(TVUXTeeth, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  void Assign(const TPersistent& source) override;

  TVUXTeethCount Count() const { return zigzag_.count; }
  void SetCount(TVUXTeethCount value);

  /// The side that carries the teeth.
  TVUXDirection Direction() const { return zigzag_.direction; }
  void SetDirection(TVUXDirection value) { StoreAndNotify(zigzag_.direction, value); }

  /// The phase of the zigzag: whether it starts on the outer edge or on the inner line.
  bool Offset() const { return zigzag_.offset; }
  void SetOffset(bool value) { StoreAndNotify(zigzag_.offset, value); }

  /// Whether the size along the side follows from Count, rather than the number of teeth from the size.
  bool SetPerCount() const { return zigzag_.per_count; }
  void SetSetPerCount(bool value) { StoreAndNotify(zigzag_.per_count, value); }

  /// The size of a tooth: along the toothed side half the zigzag's period, across it the depth.
  int Width() const { return zigzag_.width; }
  void SetWidth(int value) { StoreAndNotify(zigzag_.width, value); }
  int Height() const { return zigzag_.height; }
  void SetHeight(int value) { StoreAndNotify(zigzag_.height, value); }

  /// Sets both without a notification, for the painter that has worked them out.
  void StoreSize(TSize size);

 private:
  struct TZigzag {
    TVUXTeethCount count = 10;
    TVUXDirection direction = TVUXDirection::tdRight;
    bool offset = true;
    bool per_count = true;
    int width = 10;
    int height = 0;
  };

  TZigzag zigzag_;
};

}  // namespace vux
