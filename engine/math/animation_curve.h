#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/keyframe.h"

namespace engine {

// A keyframed float curve as designers author them: cubic Hermite between
// neighbouring keys, flat beyond the first and last key.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys may come in any order; they are kept sorted by time. Of keys that
    // share a time, the first one given is kept.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for an empty curve; the end values before the first and after the last key.
    float Evaluate(float time) const;

    // Inserts the key in time order and returns its index, or -1 (with a
    // warning, and no change) when a key already sits at that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }

    const std::vector<Keyframe>& keys() const { return keys_; }
    std::size_t length() const { return keys_.size(); }

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
