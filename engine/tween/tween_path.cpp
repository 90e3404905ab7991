#include "engine/tween/tween_path.h"

#include "engine/scene/component_registration.h"

namespace engine {
namespace {

const ComponentRegistration<TweenPath> kTweenPathType("TweenPath", [](auto& type) {
    type.Field("waypoints", &TweenPath::waypoints, std::vector<Vector3>());
});

}  // namespace
}  // namespace engine
