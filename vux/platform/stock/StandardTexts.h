#pragma once

#include <string_view>

// The captions that dialogs and editors share.

namespace vux {

inline constexpr std::string_view SOKButton = "OK";
inline constexpr std::string_view SCancelButton = "Cancel";
inline constexpr std::string_view SYesButton = "&Yes";
inline constexpr std::string_view SNoButton = "&No";
inline constexpr std::string_view SAbortButton = "&Abort";
inline constexpr std::string_view SRetryButton = "&Retry";
inline constexpr std::string_view SIgnoreButton = "&Ignore";
inline constexpr std::string_view SAllButton = "&All";
inline constexpr std::string_view SNoToAllButton = "N&o to All";
inline constexpr std::string_view SYesToAllButton = "Yes to A&ll";
inline constexpr std::string_view SHelpButton = "&Help";

/// Stands for an empty picture or list, and for a property that holds nothing.
inline constexpr std::string_view srNone = "(None)";

}  // namespace vux
