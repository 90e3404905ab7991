/*
 * Registers the route component with its one field, the waypoint list, which is empty by default.
 */
#include "engine/tween/tween_path.h"

#include "engine/scene/component_registration.h"

namespace engine {
namespace {

const auto kTweenPathFields = [](auto& type) {
    type.Field("waypoints", &TweenPath::waypoints, std::vector<Vector3>());
};

}  // namespace

void TweenPath::Register() {
    RegisterComponent<TweenPath>("TweenPath", kTweenPathFields);
}

}  // namespace engine
