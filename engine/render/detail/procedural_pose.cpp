/*
 * Computes a character's pose from nothing but its state and the seconds spent in it, so any
 * moment can be evaluated alone. Each state starts from a default pose and sets only the parts it
 * moves. The looping states are built on one sine helper, while the attack and the fall clamp
 * their time and so come to a stop.
 */
#include "engine/render/detail/procedural_pose.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

// How long the attack's one blow takes.
constexpr float kAttackSeconds = 0.8f;

float Wave(float seconds, float hertz) {
    return std::sin(2.0f * Mathf::kPI * hertz * seconds);
}

}  // namespace

ProceduralPose ProceduralPose::Evaluate(PoseState state, float seconds) {
    ProceduralPose pose;
    switch (state) {
        case PoseState::Idle:
            // Slow breathing.
            pose.bodyOffset.y = 0.02f * Wave(seconds, 0.5f);
            pose.leftArm = 4.0f * Wave(seconds, 0.5f);
            pose.rightArm = -pose.leftArm;
            break;
        case PoseState::Move: {
            const float stride = Wave(seconds, 2.0f);
            // The absolute value lifts the body on both halves of the swing, so a 2 Hz stride bobs
            // it four times a second.
            pose.bodyOffset.y = 0.05f * std::fabs(stride);
            pose.leftLeg = 35.0f * stride;
            pose.rightLeg = -pose.leftLeg;
            pose.leftArm = -30.0f * stride;
            pose.rightArm = -pose.leftArm;
            pose.bodyEuler.x = 6.0f;
            break;
        }
        case PoseState::Attack: {
            // One quick lunge and strike, then the rest pose until the next
            // trigger: an attack is one blow, however long it is held.
            const float phase = Mathf::Clamp01(seconds / kAttackSeconds);
            // Doubling the phase fits the blow into the first half: at 0.2 s the phase is 0.25 and
            // the strike sin(pi/2) = 1, and from 0.4 s on it is back at about 0.
            const float strike = std::sin(Mathf::kPI * Mathf::Clamp01(phase * 2.0f));
            pose.bodyEuler.x = 20.0f * strike;
            pose.bodyOffset.z = 0.15f * strike;
            pose.rightArm = 110.0f * strike;
            pose.leftArm = -20.0f * strike;
            break;
        }
        case PoseState::Die: {
            // Topples backwards over 0.4 s and stays down.
            const float fall = Mathf::SmoothStep(0.0f, 1.0f, Mathf::Clamp01(seconds / 0.4f));
            pose.bodyEuler.x = -90.0f * fall;
            pose.bodyOffset.y = -0.2f * fall;
            pose.leftArm = 60.0f * fall;
            pose.rightArm = 60.0f * fall;
            break;
        }
        case PoseState::Dance: {
            const float beat = Wave(seconds, 2.0f);
            pose.bodyOffset.y = 0.15f * std::fabs(beat);
            pose.bodyEuler.y = 25.0f * Wave(seconds, 1.0f);
            // The arms wave about 150 degrees in opposition: at beat 1 the left is at 170 and the
            // right at 130.
            pose.leftArm = 150.0f + 20.0f * beat;
            pose.rightArm = 150.0f - 20.0f * beat;
            pose.leftLeg = 10.0f * beat;
            pose.rightLeg = -10.0f * beat;
            break;
        }
    }
    return pose;
}

}  // namespace engine
