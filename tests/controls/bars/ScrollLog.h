#pragma once

#include <vux/platform/windowing/ScrollCode.h>

#include <string>
#include <utility>

namespace vux {

/// Records scroll events as "scLineUp 1, scEndScroll 1".
class TScrollLog {
 public:
  TScrollEvent Recorder() {
    return [this](TObject*, TScrollCode code, int& position) {
      if (!text_.empty()) text_ += ", ";
      text_ += std::string(EnumName(code)) + ' ' + std::to_string(position);
    };
  }

  /// What has happened since the last call.
  std::string Take() { return std::exchange(text_, {}); }

 private:
  std::string text_;
};

}  // namespace vux
