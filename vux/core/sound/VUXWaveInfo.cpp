/*
 * Recognises a wave by its header and reads the sound's properties from it. VUXGetWaveFileInfo
 * opens the file and passes it to VUXGetWaveStreamInfo, which lets ReadHeader read the fields in
 * file order and then rewinds the stream.
 */
#include <vux/core/sound/VUXWaveInfo.h>
#include <vux/platform/runtime/FileStream.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/Win32.h>

namespace vux {
namespace {

bool ReadTag(TStream& stream, std::string_view tag) { return stream.ReadString(std::ssize(tag)) == tag; }

TVUXChannelMode ChannelModeOf(int channels) {
  using enum TVUXChannelMode;
  if (channels == 1) return cmMono;
  return channels == 2 ? cmStereo : cmUnknown;
}

bool ReadHeader(TStream& stream, TVUXWaveInfo& info) {
  if (!ReadTag(stream, "RIFF")) return false;
  info.Size = stream.ReadValue<std::int32_t>();
  // The format chunk must follow the form tag directly. On a failure here info.Size is already
  // filled in, so the fields count only when the result is true.
  if (!ReadTag(stream, "WAVE") || !ReadTag(stream, "fmt ")) return false;
  stream.ReadValue<std::int32_t>();  // the size of the format chunk

  // Reads the fixed PCM layout, whatever size the chunk gave.
  const auto format = stream.ReadValue<PCMWAVEFORMAT>();
  info.Format = format.wf.wFormatTag == WAVE_FORMAT_PCM ? TVUXWaveFormat::wfPCM : TVUXWaveFormat::wfUnknown;
  info.ChannelMode = ChannelModeOf(format.wf.nChannels);
  info.SampleRate = static_cast<std::int32_t>(format.wf.nSamplesPerSec);
  info.Bits = format.wBitsPerSample;
  return true;
}

}  // namespace

bool VUXMMWavePossible() { return waveOutGetNumDevs() != 0; }

bool VUXGetWaveStreamInfo(TStream& stream, TVUXWaveInfo& info, std::string_view file_name) {
  if (stream.Size() == 0) return false;
  try {
    const bool is_wave = ReadHeader(stream, info);
    // Rewinds after either result, to the start of the stream and not to where the caller stood.
    // An exception skips this.
    stream.SetPosition(0);
    return is_wave;
  } catch (const EStreamError&) {
    // A stream that fails in the middle of the header raises an error, while a wrong tag merely
    // gives false.
    throw EErrorCheckingWave("GetWaveData: " + Format(SFOpenError, file_name));
  }
}

bool VUXGetWaveFileInfo(std::string_view file_name, TVUXWaveInfo& info) {
  if (!FileExists(file_name)) return false;
  TFileStream file(file_name, TFileMode::fmOpenRead);
  return VUXGetWaveStreamInfo(file, info, file_name);
}

}  // namespace vux
