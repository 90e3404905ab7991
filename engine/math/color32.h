#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/mathf.h"

namespace engine {

// Eight bits per channel, as textures and vertex colours store them.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
        : r(r), g(g), b(b), a(a) {}
    // Channels are clamped to [0, 1] and rounded to the nearest step, so a
    // channel survives a round trip through Color unchanged.
    constexpr explicit Color32(Color c)
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr explicit operator Color() const {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t ToByte(float channel) {
        // Clamped first, so never negative; std::lround would not be constexpr.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint8_t>(Mathf::Clamp01(channel) * 255.0f + 0.5f);
    }
};

}  // namespace engine
