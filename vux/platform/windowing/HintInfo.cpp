/*
 * Finds the hint text that applies to a control and splits it at the first bar.
 */
#include <vux/platform/windowing/HintInfo.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {

std::string_view NearestHint(const TControl& control) {
  const TControl* nearest = &control;
  while (nearest->Hint().empty() && nearest->Parent() != nullptr) nearest = nearest->Parent();
  return nearest->Hint();
}

// Without a bar, find gives npos and substr takes the whole text.
std::string GetShortHint(std::string_view hint) { return std::string(hint.substr(0, hint.find('|'))); }

std::string GetLongHint(std::string_view hint) {
  const std::size_t bar = hint.find('|');
  return std::string(bar == std::string_view::npos ? hint : hint.substr(bar + 1));
}

}  // namespace vux
