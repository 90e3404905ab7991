#pragma once

#include "engine/math/vector3.h"

namespace engine {

enum class PoseState { Idle, Move, Attack, Die, Dance };

// A character's pose as a few numbers an animator applies to its model: the
// body's offset and turn from its rest pose, and the swing of each limb about
// its shoulder or hip (degrees, positive forward).
struct ProceduralPose {
    Vector3 bodyOffset;
    Vector3 bodyEuler;
    float leftArm = 0.0f;
    float rightArm = 0.0f;
    float leftLeg = 0.0f;
    float rightLeg = 0.0f;

    // The pose `seconds` after the state was entered. Die settles and holds,
    // Attack strikes once and holds the rest pose; the others loop.
    static ProceduralPose Evaluate(PoseState state, float seconds);
};

}  // namespace engine
