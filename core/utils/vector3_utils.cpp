/*
 * Defines a set of fixed vectors and computes straight-line distance and linear interpolation
 * component by component, without building temporary vectors.
 */
#include "core/utils/vector3_utils.h"

#include <cmath>

namespace Norvale::Core::Runtime::Utils {

// Constant expressions, so every vector is in place before any code runs.
const engine::Vector3 Vector3Utils::Zero(0.0f, 0.0f, 0.0f);
const engine::Vector3 Vector3Utils::One(1.0f, 1.0f, 1.0f);
// One1, One2 and One3 keep z at 1 and change signs only: x, then y, then both.
const engine::Vector3 Vector3Utils::One1(-1.0f, 1.0f, 1.0f);
const engine::Vector3 Vector3Utils::OneP1(1.1f, 1.1f, 1.0f);
const engine::Vector3 Vector3Utils::One2(1.0f, -1.0f, 1.0f);
const engine::Vector3 Vector3Utils::One3(-1.0f, -1.0f, 1.0f);
const engine::Vector3 Vector3Utils::OneX(1.0f, 0.0f, 0.0f);
const engine::Vector3 Vector3Utils::OneY(0.0f, 1.0f, 0.0f);
// Only y is set here, as in the ZeroY vectors below; used as a scale it would flatten x and z to
// nothing.
const engine::Vector3 Vector3Utils::OneP5Y(0.0f, 1.5f, 0.0f);
const engine::Vector3 Vector3Utils::ZeroYP5(0.0f, 0.5f, 0.0f);
const engine::Vector3 Vector3Utils::OneYP8(1.0f, 1.8f, 1.0f);
const engine::Vector3 Vector3Utils::ZeroYP2(0.0f, 0.2f, 0.0f);
const engine::Vector3 Vector3Utils::ZeroYP3(0.0f, 0.3f, 0.0f);
const engine::Vector3 Vector3Utils::ZeroYP4(0.0f, 0.4f, 0.0f);
const engine::Vector3 Vector3Utils::OneP2(1.2f, 1.2f, 1.0f);
const engine::Vector3 Vector3Utils::OneP25(1.25f, 1.25f, 1.0f);
const engine::Vector3 Vector3Utils::OneP3(1.3f, 1.3f, 1.0f);
const engine::Vector3 Vector3Utils::OneP5(1.5f, 1.5f, 1.0f);
const engine::Vector3 Vector3Utils::OneP6(1.6f, 1.6f, 1.0f);
const engine::Vector3 Vector3Utils::OneP8(1.8f, 1.8f, 1.0f);
// From here to ZeroP9, x and y are below 1 while z stays 1, so as scales they shrink the x-y plane
// only.
const engine::Vector3 Vector3Utils::ZeroP1(0.1f, 0.1f, 1.0f);
const engine::Vector3 Vector3Utils::ZeroP2(0.2f, 0.2f, 1.0f);
const engine::Vector3 Vector3Utils::ZeroP3(0.3f, 0.3f, 1.0f);
const engine::Vector3 Vector3Utils::ZeroP35(0.35f, 0.35f, 1.0f);
const engine::Vector3 Vector3Utils::ZeroP4(0.4f, 0.4f, 1.0f);
const engine::Vector3 Vector3Utils::ZeroP5(0.5f, 0.5f, 1.0f);
const engine::Vector3 Vector3Utils::ZeroP6(0.6f, 0.6f, 1.0f);
const engine::Vector3 Vector3Utils::ZeroP7(0.7f, 0.7f, 1.0f);
const engine::Vector3 Vector3Utils::ZeroP8(0.8f, 0.8f, 1.0f);
const engine::Vector3 Vector3Utils::ZeroP9(0.9f, 0.9f, 1.0f);
// The number after P is whole in this one and the next: z is 30 and 360, not a fraction.
const engine::Vector3 Vector3Utils::ZeroP30(0.0f, 0.0f, 30.0f);
const engine::Vector3 Vector3Utils::P360(0.0f, 0.0f, 360.0f);
// Two and Three change z as well, while TwoP2 and TwoP5 between them leave it at 1.
const engine::Vector3 Vector3Utils::Two(2.0f, 2.0f, 2.0f);
const engine::Vector3 Vector3Utils::TwoP2(2.2f, 2.2f, 1.0f);
const engine::Vector3 Vector3Utils::TwoP5(2.5f, 2.5f, 1.0f);
const engine::Vector3 Vector3Utils::Three(3.0f, 3.0f, 3.0f);
const engine::Vector3 Vector3Utils::Other(-0.15f, 0.0f, 0.0f);
const engine::Vector3 Vector3Utils::Other2(-0.25f, 0.0f, 0.0f);

float Vector3Utils::FastDistance(const engine::Vector3& start, const engine::Vector3& end) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float dz = end.z - start.z;
    // Squaring drops the signs, so swapping the points gives the same distance: differences of 3,
    // 4 and 0 give 5.
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void Vector3Utils::FastLerp(const engine::Vector3& start, const engine::Vector3& end, float percent,
                            engine::Vector3& result) {
    // Each line reads just its own component, so `result` may be the same object as `start` or
    // `end`. From 2 to 6 at 0.25, x becomes 3.
    result.x = start.x + (end.x - start.x) * percent;
    result.y = start.y + (end.y - start.y) * percent;
    result.z = start.z + (end.z - start.z) * percent;
}

}  // namespace Norvale::Core::Runtime::Utils
