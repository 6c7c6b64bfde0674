#pragma once

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace dawdle::test {

/// The amplitude of one frequency in a stretch of sound.
inline double LevelAt(const std::vector<float>& samples, double frequency) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum +=
            std::polar<double>(1, 2 * std::numbers::pi * frequency * i / SoundClip::kSampleRate) * double{samples[i]};
    }
    return 2 * std::abs(sum) / samples.size();
}

} // namespace dawdle::test
