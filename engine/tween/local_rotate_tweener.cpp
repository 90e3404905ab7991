#include "engine/tween/local_rotate_tweener.h"

#include <cmath>

#include "engine/math/quaternion.h"

namespace engine {
namespace {

// Angles read back from a rotation carry rounding: a turn within this of a
// half circle counts as one, and an angle this close below 360 counts as 0.
constexpr float kSlack = 1e-3f;

float Wrap360(float degrees) {
    const float wrapped = degrees - 360.0f * std::floor(degrees / 360.0f);
    return wrapped > 360.0f - kSlack ? 0.0f : wrapped;
}

float ShorterTurn(float from, float to) {
    const float turn = std::remainder(to - from, 360.0f);
    if (std::fabs(std::fabs(turn) - 180.0f) < kSlack) {
        return Wrap360(to) < Wrap360(from) ? -180.0f : 180.0f;
    }
    return turn;
}

}  // namespace

LocalRotateTweener::LocalRotateTweener(Transform& target, Vector3 endEulerAngles, float duration,
                                       Ease ease)
    : Tweener(target, duration, ease), start_(target.localEulerAngles()) {
    turn_ = {ShorterTurn(start_.x, endEulerAngles.x), ShorterTurn(start_.y, endEulerAngles.y),
             ShorterTurn(start_.z, endEulerAngles.z)};
}

void LocalRotateTweener::Apply(Transform& target, float progress) {
    target.SetLocalRotation(Quaternion::Euler(start_ + turn_ * progress));
}

}  // namespace engine
