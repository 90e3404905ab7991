#pragma once

namespace engine {

// One key of an AnimationCurve. Tangents are slopes (value per second) of
// the curve arriving at and leaving the key; an infinite out tangent holds
// the value until the next key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

}  // namespace engine
