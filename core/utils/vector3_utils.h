#pragma once

#include "engine/math/vector3.h"

namespace Norvale::Core::Runtime::Utils {

// Named vectors, mostly scales (a P in a name is a decimal point: OneP25 is
// 1.25; the scales with a P keep z at 1), and two vector operations that work
// on references. Read-only by convention.
class Vector3Utils {
public:
    Vector3Utils() = delete;

    static const engine::Vector3 Zero;
    static const engine::Vector3 One;
    static const engine::Vector3 One1;
    static const engine::Vector3 OneP1;
    static const engine::Vector3 One2;
    static const engine::Vector3 One3;
    static const engine::Vector3 OneX;
    static const engine::Vector3 OneY;
    static const engine::Vector3 OneP5Y;
    static const engine::Vector3 ZeroYP5;
    static const engine::Vector3 OneYP8;
    static const engine::Vector3 ZeroYP2;
    static const engine::Vector3 ZeroYP3;
    static const engine::Vector3 ZeroYP4;
    static const engine::Vector3 OneP2;
    static const engine::Vector3 OneP25;
    static const engine::Vector3 OneP3;
    static const engine::Vector3 OneP5;
    static const engine::Vector3 OneP6;
    static const engine::Vector3 OneP8;
    static const engine::Vector3 ZeroP1;
    static const engine::Vector3 ZeroP2;
    static const engine::Vector3 ZeroP3;
    static const engine::Vector3 ZeroP35;
    static const engine::Vector3 ZeroP4;
    static const engine::Vector3 ZeroP5;
    static const engine::Vector3 ZeroP6;
    static const engine::Vector3 ZeroP7;
    static const engine::Vector3 ZeroP8;
    static const engine::Vector3 ZeroP9;
    static const engine::Vector3 ZeroP30;
    static const engine::Vector3 P360;
    static const engine::Vector3 Two;
    static const engine::Vector3 TwoP2;
    static const engine::Vector3 TwoP5;
    static const engine::Vector3 Three;
    static const engine::Vector3 Other;
    static const engine::Vector3 Other2;

    // The distance between the two points, in single precision.
    static float FastDistance(const engine::Vector3& start, const engine::Vector3& end);
    // Writes start + (end - start) * percent into `result`; `percent` is not
    // clamped, so values outside 0..1 extrapolate.
    static void FastLerp(const engine::Vector3& start, const engine::Vector3& end, float percent,
                         engine::Vector3& result);
};

}  // namespace Norvale::Core::Runtime::Utils
