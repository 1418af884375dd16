/*
 * Builds a complete WAV file in memory, sample by sample, and lets the wave load it from there.
 */
#include <examples/gallery/Tones.h>
#include <vux/platform/runtime/MemoryStream.h>

#include <mmsystem.h>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace vux::gallery {

void LoadTone(TVUXWave& wave, double start, double end) {
  constexpr int kRate = 11025;
  constexpr int kSamples = 4096;
  // The RIFF size counts what follows it: 4 + 4 + 4 + 16 + 4 + 4 = 36 bytes of headers, and then
  // the samples.
  constexpr int kHeaderRest = 36;
  constexpr PCMWAVEFORMAT kFormat = {{WAVE_FORMAT_PCM, 1, kRate, kRate, 1}, 8};
  TMemoryStream file;
  file.WriteString("RIFF");
  file.WriteValue<std::int32_t>(kHeaderRest + kSamples);
  file.WriteString("WAVEfmt ");
  file.WriteValue<std::int32_t>(sizeof kFormat);
  file.WriteBuffer(&kFormat, sizeof kFormat);
  file.WriteString("data");
  file.WriteValue<std::int32_t>(kSamples);
  double phase = 0;
  for (int i = 0; i < kSamples; ++i) {
    const double level = std::sin(phase) * (kSamples - i) / kSamples;
    // Stays within 28 to 228, as 8-bit samples are unsigned and centred on 128.
    file.WriteValue<std::uint8_t>(static_cast<std::uint8_t>(128 + 100 * level));
    // Adding up the phase keeps the curve unbroken while the pitch changes.
    phase += 2 * std::numbers::pi * (start + (end - start) * i / kSamples) / kRate;
  }
  // Writing has left the position at the end.
  file.SetPosition(0);
  wave.LoadFromStream(file);
}

}  // namespace vux::gallery
