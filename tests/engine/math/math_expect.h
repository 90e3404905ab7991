/*
 * Gives the math tests comparisons with a tolerance for vectors and rotations. Both return an
 * AssertionResult, so EXPECT_TRUE prints the values or the angle on failure instead of a bare
 * "false".
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

inline testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    // Limits the straight-line distance, not each component. A NaN in either vector makes the
    // comparison false and so fails the test.
    if (Vector3::Distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
           << tolerance << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Compares rotations, not components: q and -q are the same rotation.
inline testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                             float toleranceDegrees = 0.01f) {
    const float angle = Quaternion::Angle(actual, expected);
    if (angle <= toleranceDegrees) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

}  // namespace engine
