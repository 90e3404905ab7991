#pragma once

namespace engine::detail {

// The loudness of one note over time: an S-shaped rise over `attack`, an
// easing fall over `decay` to the `sustain` level, held until `hold`, then an
// easing fall to silence over `release`. A release that begins during the
// rise or the fall starts from the level reached. Rises and releases shorter
// than kShortestRamp are lengthened to it, so no note starts or stops with a
// click.
class Envelope {
public:
    static constexpr double kShortestRamp = 0.003;

    Envelope(double attack, double decay, double sustain, double hold, double release);

    // `time` is seconds since the note began; 0 before it and after its release.
    double At(double time) const;
    double length() const { return hold_ + release_; }

private:
    double Held(double time) const;

    double attack_;
    double decay_;
    double sustain_;
    double hold_;
    double release_;
};

}  // namespace engine::detail
