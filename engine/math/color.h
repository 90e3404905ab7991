/*
 * A float colour value with named constants, blending and channel-wise arithmetic. The operators
 * treat alpha like the other channels and never limit the result, so sums of opaque colours exceed
 * alpha 1 until something clamps them.
 */
#pragma once

#include "engine/math/mathf.h"

namespace engine {

// Linear RGBA, each channel nominally in [0, 1]; arithmetic does not clamp.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // A warmer yellow than pure (1, 1, 0), which reads as green-tinged on screens.
    static constexpr Color Yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    // Differs from a default-constructed Color, which is opaque black.
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // A t outside [0, 1] extrapolates: a channel going from 0.2 to 0.6 reaches 0.8 at t = 1.5.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
    // Clamp01 turns a NaN t into 0, which yields from.
    static constexpr Color Lerp(Color from, Color to, float t) {
        return LerpUnclamped(from, to, Mathf::Clamp01(t));
    }

    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    // Subtracting two opaque colours leaves alpha 0.
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Scales alpha too, so halving an opaque colour also makes it half transparent.
    friend constexpr Color operator*(Color c, float s) {
        return {c.r * s, c.g * s, c.b * s, c.a * s};
    }
    friend constexpr Color operator*(float s, Color c) { return c * s; }
    friend constexpr Color operator/(Color c, float s) {
        return {c.r / s, c.g / s, c.b / s, c.a / s};
    }
    // Compares channels exactly, with no tolerance for rounding.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
