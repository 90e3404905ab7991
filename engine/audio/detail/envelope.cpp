/*
 * Computes a note's level directly from the time asked for, keeping no state between calls. At
 * deals with the limits and the release, and Held gives the level before it.
 */
#include "engine/audio/detail/envelope.h"

#include <algorithm>

namespace engine::detail {
namespace {

double SmoothStep(double x) {
    return x * x * (3.0 - 2.0 * x);
}

double EaseOut(double x) {
    return (1.0 - x) * (1.0 - x);
}

}  // namespace

Envelope::Envelope(double attack, double decay, double sustain, double hold, double release)
    : attack_(std::max(attack, kShortestRamp)),
      decay_(decay),
      sustain_(sustain),
      hold_(hold),
      release_(std::max(release, kShortestRamp)) {}

double Envelope::At(double time) const {
    if (time < 0.0 || time >= length()) {
        return 0.0;
    }
    if (time <= hold_) {
        return Held(time);
    }
    // With an attack of 0.1 s and a hold of 0.05 s, Held gives 0.5, and the release eases down
    // from there.
    return Held(hold_) * EaseOut((time - hold_) / release_);
}

double Envelope::Held(double time) const {
    if (time < attack_) {
        return SmoothStep(time / attack_);
    }
    if (time < attack_ + decay_) {
        return sustain_ + (1.0 - sustain_) * EaseOut((time - attack_) / decay_);
    }
    return sustain_;
}

}  // namespace engine::detail
