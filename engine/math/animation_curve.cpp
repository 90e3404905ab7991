/*
 * Builds and samples keyframed curves. The constructor and AddKey both keep keys_ sorted with no
 * two keys at one time, and Evaluate relies on that for its binary search and for a non-zero span
 * to divide by. The factory functions differ only in the values and tangent they pass to TwoKeys.
 */
#include "engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/platform/log.h"

namespace engine {
namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// Two keys, or one when both ends fall at the same time (a zero-length
// segment has no slope to give).
AnimationCurve TwoKeys(float timeStart, float valueStart, float timeEnd, float valueEnd,
                       float tangent) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe{timeStart, valueStart}});
    }
    return AnimationCurve({Keyframe{timeStart, valueStart, tangent, tangent},
                           Keyframe{timeEnd, valueEnd, tangent, tangent}});
}

}  // namespace

// The sort must be stable, since unique keeps the first of each equal run: times 1, 0, 1 with
// values 5, 2, 9 become (0, 2), (1, 5).
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), EarlierThan);
    const auto sameTime = [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; };
    keys_.erase(std::unique(keys_.begin(), keys_.end(), sameTime), keys_.end());
}

// Hermite interpolation is a straight line when both tangents equal the slope; from (0, 0) to (2,
// 10) that is 5.
AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    const float slope =
        timeStart == timeEnd ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return TwoKeys(timeStart, valueStart, timeEnd, valueEnd, slope);
}

// Zero tangents flatten both ends: a quarter of the way from 0 to 1 the value is 0.15625.
AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    return TwoKeys(timeStart, valueStart, timeEnd, valueEnd, 0.0f);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return TwoKeys(timeStart, value, timeEnd, value, 0.0f);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    // Written so that a NaN time falls to the first key rather than past the end.
    if (!(time > keys_.front().time)) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The two early returns leave time strictly between the first and last key, so next is neither
    // begin nor end.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time}, EarlierThan);
    const Keyframe& from = *(next - 1);
    const Keyframe& to = *next;
    // An infinite tangent on either side makes a step; used in the sum below it would give no
    // finite value.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
        return from.value;
    }
    // Tangents are per unit of time while s runs from 0 to 1, so they are scaled by span. For keys
    // (0, 0) and (2, 10) with tangents 5, time 1 gives 1.25 + 5 - 1.25 = 5.
    const float span = to.time - from.time;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value +
           h11 * span * to.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
    // Finds the first key not earlier than the new one, which is both the only place a duplicate
    // can be and the insertion point.
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierThan);
    if (at != keys_.end() && at->time == key.time) {
        Log::Warning("AnimationCurve::AddKey: a key already exists at time " +
                     std::to_string(key.time));
        return -1;
    }
    const auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

}  // namespace engine
