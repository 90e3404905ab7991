/*
 * Turns trigger ids into a pose state and writes the pose evaluated for that state onto the
 * model's body and limbs. SetTrigger picks the state and restarts its clock; Advance moves the
 * clock on and passes the resulting pose to Apply. Poses are offsets from a rest pose captured at
 * the first Advance, so the transforms the model holds at that moment become its baseline.
 */
#include "engine/render/animator.h"

#include <algorithm>
#include <array>

#include "engine/platform/assert.h"
#include "engine/render/render_system.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Apply pairs these by index with its list of angles, so both orders must change together.
constexpr std::array<std::string_view, 4> kLimbNames = {"ArmL", "ArmR", "LegL", "LegR"};

}  // namespace

void Animator::Register() {
    RegisterComponent<Animator>("Animator");
}

void Animator::Awake() {
    ENGINE_ASSERT(World::Current().FindSystem<RenderSystem>(),
                  "An animator needs the render system installed");
}

void Animator::SetTrigger(int id) {
    received_.push_back(id);
    if (state_ == PoseState::Die) {
        return;
    }
    struct Mapping {
        std::string_view name;
        PoseState state;
    };
    static constexpr Mapping kMappings[] = {{"Idle", PoseState::Idle},
                                            {"Move", PoseState::Move},
                                            {"Attack", PoseState::Attack},
                                            {"Die", PoseState::Die},
                                            {"Dance", PoseState::Dance}};
    for (const Mapping& m : kMappings) {
        if (StringToHash(m.name) == id) {
            state_ = m.state;
            // The clock restarts even when the state stays the same, so a second "Attack" plays
            // from the beginning.
            timeInState_ = 0.0f;
            return;
        }
    }
}

bool Animator::HasReceived(int id) const {
    return std::find(received_.begin(), received_.end(), id) != received_.end();
}

void Animator::CaptureRest() {
    rest_.clear();
    Transform* self = transform();
    rest_.push_back({self, self->localPosition(), self->localRotation()});
    for (std::string_view limbName : kLimbNames) {
        Transform* limb = self->Find(limbName);
        if (limb != nullptr) {
            rest_.push_back({limb, limb->localPosition(), limb->localRotation()});
        } else {
            // An empty entry keeps the slots aligned: without "ArmR", the left leg is still at
            // rest_[3].
            rest_.push_back({nullptr, Vector3::Zero(), Quaternion::Identity()});
        }
    }
    restCaptured_ = true;
}

void Animator::Advance(float deltaTime) {
    if (!restCaptured_) {
        CaptureRest();
    }
    timeInState_ += deltaTime;
    Apply(ProceduralPose::Evaluate(state_, timeInState_));
}

void Animator::Apply(const ProceduralPose& pose) {
    Rest& body = rest_[0];
    if (Transform* t = body.transform.Get()) {
        // Starting from the rest pose and not the current one keeps offsets from piling up frame
        // after frame. The rest rotation turns the offset, so it follows the way the model faced
        // at capture.
        t->SetLocalPositionAndRotation(body.localPosition + body.localRotation * pose.bodyOffset,
                                       body.localRotation * Quaternion::Euler(pose.bodyEuler));
    }
    const float limbAngles[] = {pose.leftArm, pose.rightArm, pose.leftLeg, pose.rightLeg};
    for (std::size_t i = 0; i < kLimbNames.size(); ++i) {
        Rest& limb = rest_[i + 1];
        if (Transform* t = limb.transform.Get()) {
            t->SetLocalRotation(limb.localRotation * Quaternion::Euler(-limbAngles[i], 0.0f, 0.0f));
        }
    }
}

}  // namespace engine
