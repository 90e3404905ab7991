/*
 * Blends a transform's local position from a start captured at construction to a given end,
 * without clamping the progress.
 */
#include "engine/tween/local_move_tweener.h"

namespace engine {

LocalMoveTweener::LocalMoveTweener(Transform& target, Vector3 end, float duration, Ease ease)
    : Tweener(target, duration, ease), start_(target.localPosition()), end_(end) {}

void LocalMoveTweener::Apply(Transform& target, float progress) {
    target.SetLocalPosition(Vector3::LerpUnclamped(start_, end_, progress));
}

}  // namespace engine
