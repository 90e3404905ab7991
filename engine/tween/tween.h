#pragma once

#include <span>

#include "engine/math/vector3.h"
#include "engine/tween/ease.h"
#include "engine/tween/path_type.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class Transform;

// Game code's way to tweens on the current world. Each maker starts a tween
// on a transform and returns a handle whose settings chain:
//
//   Tween::Path(*transform(), route, speed, PathType::CatmullRom, PathMode::Full3D, 10)
//       .SetSpeedBased()
//       .SetLookAt(0.1f)
//       .OnComplete([this] { Idle(); });
//   Tween::LocalMove(*saw, end->localPosition(), speed)
//       .SetSpeedBased()
//       .SetLoops(-1, LoopType::BackAndForth);
//   Tween::LocalRotate(*leaf, {0, 180, 0}, 0.3f);
//   Tween::Kill(*transform());
//
// A tween takes its start value from the transform when it is made and
// first moves at the next tween stage: this frame's when made before it (in
// input, trigger, first-frame or every-frame callbacks), the next frame's
// when made during or after it (completion callbacks, routines, after-
// movement callbacks). Tweens run in the order they were made;
// several on one transform all run and the later one writes last. A tween
// whose transform is destroyed ends silently: no more writes, no callback.
// Without SetEase a tween uses the world's default ease (TweenSystem).
class Tween {
public:
    // Moves the transform's world position from where it stands through
    // `points` (world points) over `duration` seconds, or at `duration` units
    // per second along the curve after SetSpeedBased. `resolution` is the
    // number of pieces each curved segment is measured in; it sets how even
    // the speed along the curve is.
    static TweenHandle Path(Transform& target, std::span<const Vector3> points, float duration,
                            PathType type = PathType::Linear, PathMode mode = PathMode::Full3D,
                            int resolution = 10);
    // Moves the local position to `end`.
    static TweenHandle LocalMove(Transform& target, Vector3 end, float duration);
    // Turns the local rotation to Euler angles in degrees, each axis the
    // shorter way.
    static TweenHandle LocalRotate(Transform& target, Vector3 endEulerAngles, float duration);

    // Ends every tween of the target where it stands, without completing it:
    // no completion callback runs. Returns how many were running or paused.
    static int Kill(const Transform& target);
    // Holds every tween of the target where it is, until Play. Tweens made
    // later are not affected. Returns how many it reached.
    static int Pause(const Transform& target);
    static int Play(const Transform& target);

    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);
};

}  // namespace engine
