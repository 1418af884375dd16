#pragma once

#include <vux/platform/runtime/FormatSettings.h>

#include <utility>

namespace vux::test {

/// The American format settings for as long as it lives, whatever the machine's, and the machine's again afterwards.
class TAmericanSettingsScope {
 public:
  TAmericanSettingsScope() = default;
  TAmericanSettingsScope(const TAmericanSettingsScope&) = delete;
  TAmericanSettingsScope& operator=(const TAmericanSettingsScope&) = delete;
  ~TAmericanSettingsScope() { FormatSettings() = saved_; }

 private:
  TFormatSettings saved_ = std::exchange(FormatSettings(), TFormatSettings());
};

}  // namespace vux::test
