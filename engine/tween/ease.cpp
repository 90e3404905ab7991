/*
 * Turns linear tween progress into eased progress and registers the curve names for lookup.
 * EaseValue keeps no state: it clamps its input, returns the end points directly, and otherwise
 * evaluates the formula for the chosen curve.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/enum_registration.h"

namespace engine {

void RegisterEase() {
    RegisterEnum<Ease>("Ease", {{"Linear", Ease::Linear},
                                {"InSine", Ease::InSine},
                                {"OutSine", Ease::OutSine},
                                {"InOutSine", Ease::InOutSine},
                                {"InQuad", Ease::InQuad},
                                {"OutQuad", Ease::OutQuad},
                                {"InOutQuad", Ease::InOutQuad},
                                {"InCubic", Ease::InCubic},
                                {"OutCubic", Ease::OutCubic},
                                {"InOutCubic", Ease::InOutCubic}});
}

float EaseValue(Ease ease, float t) {
    const float x = Mathf::Clamp01(t);
    // The end points are returned exactly so a finished tween lands on its
    // end value instead of a rounding error away from it.
    if (x == 0.0f || x == 1.0f) {
        return x;
    }
    const float halfPi = Mathf::kPI * 0.5f;
    switch (ease) {
        case Ease::Linear:
            return x;
        case Ease::InSine:
            return 1.0f - std::cos(x * halfPi);
        case Ease::OutSine:
            return std::sin(x * halfPi);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(x * Mathf::kPI));
        case Ease::InQuad:
            return x * x;
        case Ease::OutQuad:
            // The mirror of InQuad, 1 - (1 - x)^2 multiplied out: 0.5 gives 0.75.
            return x * (2.0f - x);
        case Ease::InOutQuad: {
            // Two half-size parabolas that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
            if (x < 0.5f) {
                return 2.0f * x * x;
            }
            const float r = 1.0f - x;
            return 1.0f - 2.0f * r * r;
        }
        case Ease::InCubic:
            return x * x * x;
        case Ease::OutCubic: {
            const float r = 1.0f - x;
            return 1.0f - r * r * r;
        }
        case Ease::InOutCubic: {
            // The factor 4 makes both halves reach 0.5 at the middle: 0.25 gives 0.0625 and 0.75
            // gives 0.9375.
            if (x < 0.5f) {
                return 4.0f * x * x * x;
            }
            const float r = 1.0f - x;
            return 1.0f - 4.0f * r * r * r;
        }
    }
    // Reached only when the value matches no enumerator; progress then stays linear.
    return x;
}

}  // namespace engine
