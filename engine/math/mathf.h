#pragma once

#include <cmath>

namespace engine::Mathf {

inline constexpr float kPI = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPI / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPI;
// Lengths below this count as zero when normalising or projecting, and it is
// the absolute tolerance of Approximately near zero.
inline constexpr float kEpsilon = 1e-5f;

inline constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}

inline constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}

// A NaN input gives 0, so a bad fraction never leaks into colours or blends.
inline constexpr float Clamp01(float value) {
    return value >= 0.0f ? (value <= 1.0f ? value : 1.0f) : 0.0f;
}

inline constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

inline constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// Where `value` lies between `a` and `b` as a fraction in [0, 1]; an empty
// range gives 0.
inline constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// 1 for zero and positive values, so it can scale a facing without erasing it.
inline constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

// Wraps `t` into [0, length). A range of zero or negative length holds only 0.
inline float Repeat(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    const float wrapped = t - std::floor(t / length) * length;
    return wrapped >= length || wrapped < 0.0f ? 0.0f : wrapped;
}

// Moves `t` back and forth between 0 and `length`.
inline float PingPong(float t, float length) {
    const float wrapped = Repeat(t, length * 2.0f);
    return length - std::fabs(wrapped - length);
}

// Shortest signed difference from `current` to `target`, in (-180, 180] degrees.
inline float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

// Interpolates angles the short way round, so 350 to 10 passes through 0.
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

// Relative comparison for ordinary magnitudes, absolute (kEpsilon) near zero.
inline bool Approximately(float a, float b) {
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) <= std::fmax(1e-6f * scale, kEpsilon);
}

// Hermite ease between `from` and `to`, flat at both ends.
inline constexpr float SmoothStep(float from, float to, float t) {
    const float s = Clamp01(t);
    const float eased = s * s * (3.0f - 2.0f * s);
    return from + (to - from) * eased;
}

}  // namespace engine::Mathf
