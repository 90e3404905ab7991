#pragma once

#include <cstdint>

#include "engine/audio/detail/noise_source.h"
#include "engine/audio/wave_shape.h"

namespace engine::detail {

// One voice's tone. The square and the saw have their jumps smoothed over a
// sample or two, so high notes do not fold back into harsh lower ones.
class Oscillator {
public:
    Oscillator(WaveShape shape, float duty, std::uint32_t seed);

    // The next sample in [-1, 1], the phase having moved on by `increment`
    // cycles (the frequency over the sample rate).
    float Next(double increment);

private:
    float Tone(double increment) const;

    WaveShape shape_;
    double duty_;
    double phase_ = 0.0;
    double noisePhase_ = 0.0;
    float held_ = 0.0f;
    NoiseSource noise_;
};

}  // namespace engine::detail
