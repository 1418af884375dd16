#pragma once

#include <vux/platform/runtime/ClassRegistry.h>

#include <span>
#include <string_view>

namespace vux::gallery {

struct TPageInfo {
  std::string_view title;
  std::string_view summary;
  TClass (*page_class)();
};

/// In the order in which the gallery lists them.
std::span<const TPageInfo> Pages();

/// Lets the list name a page's class without seeing it. The page's source file instantiates this.
template <class Page>
TClass PageClass();

}  // namespace vux::gallery
