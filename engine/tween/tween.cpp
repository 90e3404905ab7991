/*
 * Forwards each static call to the tween system of the current world and keeps no state of its
 * own. The makers build a tweener on the target, hand it to the system's list and return the
 * handle that comes back.
 */
#include "engine/tween/tween.h"

#include <memory>

#include "engine/scene/world.h"
#include "engine/tween/local_move_tweener.h"
#include "engine/tween/local_rotate_tweener.h"
#include "engine/tween/path_tweener.h"
#include "engine/tween/tween_system.h"

namespace engine {
namespace {

// Looked up on each call rather than cached, so calls follow the current world.
TweenSystem& System() {
    return World::Current().System<TweenSystem>();
}

}  // namespace

TweenHandle Tween::Path(Transform& target, std::span<const Vector3> points, float duration,
                        PathType type, PathMode mode, int resolution) {
    TweenSystem& system = System();
    // The default ease is read once, here; a later SetDefaultEase does not reach this tween.
    return system.Add(std::make_shared<PathTweener>(target, points, duration, type, mode,
                                                    resolution, system.defaultEase()));
}

TweenHandle Tween::LocalMove(Transform& target, Vector3 end, float duration) {
    TweenSystem& system = System();
    return system.Add(
        std::make_shared<LocalMoveTweener>(target, end, duration, system.defaultEase()));
}

TweenHandle Tween::LocalRotate(Transform& target, Vector3 endEulerAngles, float duration) {
    TweenSystem& system = System();
    return system.Add(std::make_shared<LocalRotateTweener>(target, endEulerAngles, duration,
                                                           system.defaultEase()));
}

int Tween::Kill(const Transform& target) {
    return System().Kill(target);
}

// Pause and Play set one flag rather than counting, so a single Play undoes repeated Pauses.
int Tween::Pause(const Transform& target) {
    return System().SetPaused(target, true);
}

int Tween::Play(const Transform& target) {
    return System().SetPaused(target, false);
}

Ease Tween::DefaultEase() {
    return System().defaultEase();
}

void Tween::SetDefaultEase(Ease ease) {
    System().SetDefaultEase(ease);
}

}  // namespace engine
