#pragma once

// Property types that are a plain string or integer in code, and have an identity of their own in the class tables:
//
//     type.Publish("Depth", &Self::Depth, &Self::SetDepth).As(kShadowDepthType);
//
// A range bounds what the inspector accepts. It does not bind the setter.

#include <vux/platform/runtime/TypeInfo.h>

#include <string>

namespace vux {

/// The About property of every component, whose editor shows the library's about box.
using TVUXAboutVar = std::string;
inline constexpr TTypeInfo kAboutType{.name = "TVUXAboutVar", .kind = TTypeKind::tkString};

constexpr TTypeInfo IntegerRangeType(std::string_view name, int min, int max) {
  return {.name = name, .kind = TTypeKind::tkInteger, .min = min, .max = max};
}

using TVUXAngle = int;
inline constexpr TTypeInfo kAngleType = IntegerRangeType("TVUXAngle", 0, 360);

using TVUXDDArrowSize = int;
inline constexpr TTypeInfo kDDArrowSizeType = IntegerRangeType("TVUXDDArrowSize", 2, 10);

using TVUXBevelWidth = int;
inline constexpr TTypeInfo kBevelWidthType = IntegerRangeType("TVUXBevelWidth", 0, 50);

using TVUXBorderWidth = int;
inline constexpr TTypeInfo kBorderWidthType = IntegerRangeType("TVUXBorderWidth", 0, 255);

using TVUXColorCount = int;
inline constexpr TTypeInfo kColorCountType = IntegerRangeType("TVUXColorCount", 2, 236);

using TVUXPercent = int;
inline constexpr TTypeInfo kPercentType = IntegerRangeType("TVUXPercent", 0, 100);

using TVUXShadowDepth = int;
inline constexpr TTypeInfo kShadowDepthType = IntegerRangeType("TVUXShadowDepth", 0, 40);

}  // namespace vux
