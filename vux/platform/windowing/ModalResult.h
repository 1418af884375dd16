#pragma once

#include <vux/platform/runtime/TypeInfo.h>

namespace vux {

/// The answer of a modal form. The first seven are the answers of the system's message box too.
using TModalResult = int;

inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;
inline constexpr TModalResult mrNoToAll = 9;
inline constexpr TModalResult mrYesToAll = 10;

inline constexpr TTypeInfo kModalResultType{.name = "TModalResult",
                                            .kind = TTypeKind::tkInteger,
                                            .min = std::numeric_limits<TModalResult>::min(),
                                            .max = std::numeric_limits<TModalResult>::max()};

}  // namespace vux
