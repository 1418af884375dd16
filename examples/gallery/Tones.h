#pragma once

#include <vux/core/sound/VUXWave.h>

namespace vux::gallery {

/// Loads a short fading tone, in mono with 8 bits, whose pitch slides from `start` to `end` hertz.
void LoadTone(TVUXWave& wave, double start, double end);

/// A tone of one pitch.
inline void LoadChime(TVUXWave& wave, double frequency) { LoadTone(wave, frequency, frequency); }

}  // namespace vux::gallery
