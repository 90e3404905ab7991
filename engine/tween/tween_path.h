#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

// A route designers draw in a level: a list of world points, in order. Code
// that walks it may change the list in place (close it, reverse it), and
// those changes are what the next walk uses. It moves nothing by itself.
class TweenPath final : public Component {
public:
    static void Register();

    std::vector<Vector3> waypoints;
};

}  // namespace engine
