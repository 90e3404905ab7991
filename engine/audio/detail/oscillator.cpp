/*
 * Generates a wave one sample at a time from a phase kept in [0, 1). Next reads the tone before
 * moving the phase on, so the first sample is taken at phase 0. Noise instead repeats a held
 * level, which is 0 until the first new one is drawn.
 */
#include "engine/audio/detail/oscillator.h"

#include <cmath>
#include <numbers>

namespace engine::detail {
namespace {

// Noise changes level this many times a cycle.
constexpr double kNoiseSteps = 32.0;

// The correction that turns a jump of 2 at phase 0 into a short smooth step
// (polynomial band-limited step).
double StepCorrection(double phase, double increment) {
    // With an increment of 0.1, phase 0.95 gives 0.25, phase 0 gives -1 and phase 0.05 gives
    // -0.25. At phase 0 a square's 1 thus becomes 0, halfway up its jump.
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(WaveShape shape, float duty, std::uint32_t seed)
    : shape_(shape), duty_(duty), noise_(seed) {}

float Oscillator::Next(double increment) {
    const float sample = Tone(increment);
    phase_ += increment;
    phase_ -= std::floor(phase_);
    if (shape_ == WaveShape::Noise) {
        // At an increment of 0.01 this adds 0.32 a sample, so a new level comes about every third
        // sample.
        noisePhase_ += increment * kNoiseSteps;
        if (noisePhase_ >= 1.0) {
            noisePhase_ -= std::floor(noisePhase_);
            held_ = noise_.Next();
        }
    }
    return sample;
}

float Oscillator::Tone(double increment) const {
    switch (shape_) {
        case WaveShape::Square: {
            double value = phase_ < duty_ ? 1.0 : -1.0;
            value += StepCorrection(phase_, increment);
            // Shifts the phase so the drop at `duty_` falls on 0, where the correction expects a
            // jump: duty 0.25 and phase 0.25 give 0.
            double falling = phase_ + 1.0 - duty_;
            falling -= std::floor(falling);
            value -= StepCorrection(falling, increment);
            return static_cast<float>(value);
        }
        case WaveShape::Saw:
            return static_cast<float>(2.0 * phase_ - 1.0 - StepCorrection(phase_, increment));
        case WaveShape::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase_));
        case WaveShape::Noise:
            return held_;
        case WaveShape::Triangle:
            return static_cast<float>(1.0 - 4.0 * std::abs(phase_ - 0.5));
    }
    return 0.0f;
}

}  // namespace engine::detail
