/*
 * Smooths each sample twice, then subtracts a slow average to take the lows out; the state carries
 * over, so samples must go through Process in order.
 */
#include "engine/audio/detail/tone_filter.h"

#include <cmath>
#include <numbers>

namespace engine::detail {
namespace {

double Coefficient(double cutoff, double sampleRate) {
    // At 1000 Hz and 44100 samples a second this gives about 0.133.
    return 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / sampleRate);
}

}  // namespace

ToneFilter::ToneFilter(double lowPass, double highPass, double sampleRate) {
    if (lowPass > 0.0) {
        lowCoefficient_ = Coefficient(lowPass, sampleRate);
    }
    if (highPass > 0.0) {
        highCoefficient_ = Coefficient(highPass, sampleRate);
    }
}

float ToneFilter::Process(float input) {
    low1_ += lowCoefficient_ * (input - low1_);
    low2_ += lowCoefficient_ * (low1_ - low2_);
    high_ += highCoefficient_ * (low2_ - high_);
    return static_cast<float>(low2_ - high_);
}

}  // namespace engine::detail
