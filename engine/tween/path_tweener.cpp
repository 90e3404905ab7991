#include "engine/tween/path_tweener.h"

#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace engine {
namespace {

constexpr float kSameSpot = 1e-3f;

// The transform's position, then the points, the first of them dropped when
// it is where the transform already is.
std::vector<Vector3> RouteFrom(Vector3 start, std::span<const Vector3> points) {
    std::vector<Vector3> route;
    route.reserve(points.size() + 1);
    route.push_back(start);
    const bool startsHere =
        !points.empty() && (points.front() - start).SqrMagnitude() <= kSameSpot * kSameSpot;
    route.insert(route.end(), points.begin() + (startsHere ? 1 : 0), points.end());
    return route;
}

}  // namespace

PathTweener::PathTweener(Transform& target, std::span<const Vector3> points, float duration,
                         PathType type, PathMode mode, int resolution, Ease ease)
    : Tweener(target, duration, ease),
      curve_(RouteFrom(target.position(), points), type, resolution),
      mode_(mode) {}

void PathTweener::SetLookAt(float lookAhead) {
    lookAhead_ = Mathf::Clamp(lookAhead, 1e-4f, 1.0f);
}

void PathTweener::Apply(Transform& target, float progress) {
    const Vector3 position = curve_.PointAt(progress);
    if (mode_ != PathMode::Full3D || !lookAhead_) {
        target.SetPosition(position);
        return;
    }
    const float ahead = timeline().PlaysBackwards() ? -*lookAhead_ : *lookAhead_;
    const Vector3 direction = curve_.PointAt(Mathf::Clamp01(progress + ahead)) - position;
    // At the end of the path the look-ahead point is the position itself;
    // the transform keeps the heading it arrived with.
    if (direction.SqrMagnitude() < 1e-10f) {
        target.SetPosition(position);
        return;
    }
    target.SetPositionAndRotation(position, Quaternion::LookRotation(direction));
}

}  // namespace engine
