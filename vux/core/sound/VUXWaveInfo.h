#pragma once

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Exception.h>

#include <cstdint>
#include <string_view>

namespace vux {

class TStream;

VUX_ENUM(TVUXChannelMode, cmUnknown, cmMono, cmStereo);
VUX_ENUM(TVUXWaveFormat, wfUnknown, wfPCM);

/// What the header of a wave file says.
struct TVUXWaveInfo {
  std::int32_t Size = 0;  ///< of the RIFF chunk
  std::int32_t SampleRate = 0;
  TVUXChannelMode ChannelMode = TVUXChannelMode::cmUnknown;
  TVUXWaveFormat Format = TVUXWaveFormat::wfUnknown;
  std::uint16_t Bits = 0;
};

/// What was to be loaded as a sound is no wave.
struct EInvalidWave : Exception {
  using Exception::Exception;
};

/// A wave ends inside its header.
struct EErrorCheckingWave : Exception {
  using Exception::Exception;
};

/// Whether the system has a device that plays waves.
bool VUXMMWavePossible();

/// Tells whether a wave begins at the stream's position, with the format chunk first, and fills `info` as far as the
/// header is sound. Rewinds the stream to its very start. `file_name` is only for the text of EErrorCheckingWave.
bool VUXGetWaveStreamInfo(TStream& stream, TVUXWaveInfo& info, std::string_view file_name = {});

/// False also for a file that does not exist.
bool VUXGetWaveFileInfo(std::string_view file_name, TVUXWaveInfo& info);

}  // namespace vux
