#pragma once

namespace engine::detail {

// Two one-pole low-pass stages (a soft 12 dB an octave) then a one-pole
// high-pass stage; a cut-off of 0 leaves that side alone. One-pole stages
// never ring, which keeps short effects clean.
class ToneFilter {
public:
    ToneFilter(double lowPass, double highPass, double sampleRate);

    float Process(float input);

private:
    double lowCoefficient_ = 1.0;
    double highCoefficient_ = 0.0;
    double low1_ = 0.0;
    double low2_ = 0.0;
    double high_ = 0.0;
};

}  // namespace engine::detail
