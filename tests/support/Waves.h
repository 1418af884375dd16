#pragma once

#include <vux/platform/runtime/MemoryStream.h>

namespace vux::test {

/// The image of a wave file of silence: 16 bits, stereo, 44,100 samples a second.
inline std::string SilentWave(int data_size = 64) {
  constexpr int kHeaderRest = 36;
  TStringStream wave;
  wave.WriteString("RIFF");
  wave.WriteValue<std::int32_t>(kHeaderRest + data_size);
  wave.WriteString("WAVEfmt ");
  for (const int field : {16, 0x0002'0001, 44'100, 176'400, 0x0010'0004}) wave.WriteValue<std::int32_t>(field);
  wave.WriteString("data");
  wave.WriteValue<std::int32_t>(data_size);
  wave.WriteString(std::string(data_size, '\0'));
  return wave.DataString();
}

}  // namespace vux::test
