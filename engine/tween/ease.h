#pragma once

#include <cstdint>

namespace engine {

// Shapes of a tween's progress over its duration. Every curve runs from 0 at
// the start to exactly 1 at the end; they differ in where they spend the time.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
};

// Eased progress for a linear progress `t`; `t` is clamped to [0, 1].
float EaseValue(Ease ease, float t);

// Gives scene files the names of the values.
void RegisterEase();

}  // namespace engine
