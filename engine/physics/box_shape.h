#pragma once

#include "engine/math/vector3.h"

namespace engine {

// A box in its pose's frame: `center` and full `size` are scaled with the
// pose, and the box turns with the pose's rotation.
struct BoxShape {
    Vector3 center;
    Vector3 size = Vector3::One();

    bool operator==(const BoxShape&) const = default;
};

}  // namespace engine
