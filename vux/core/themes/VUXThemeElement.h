#pragma once

namespace vux {

/// Names something that the visual style can draw. The parts and states are those of <vsstyle.h>.
struct TVUXThemeElement {
  const wchar_t* class_name;
  int part;
  int state;
};

}  // namespace vux
