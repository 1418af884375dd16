#pragma once

#include <vux/platform/runtime/Event.h>

#include <string>

namespace vux::test {

/// Notes the order in which events are raised.
class TEventLog {
 public:
  TNotifyEvent Note(std::string name) {
    return [this, name](TObject*) { text_ += (text_.empty() ? "" : " ") + name; };
  }

  /// The names since the last call, with blanks between them.
  std::string Take() { return std::exchange(text_, {}); }

 private:
  std::string text_;
};

}  // namespace vux::test
