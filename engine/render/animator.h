#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/detail/procedural_pose.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

class Transform;

// Plays a character's moves from triggers. Triggers are named by an id from
// StringToHash; the animator remembers every trigger it receives, and the
// ids of "Idle", "Move", "Attack", "Die" and "Dance" switch the procedural
// pose it puts on its model: its own transform and the children named
// "ArmL", "ArmR", "LegL" and "LegR", if it has them. Death is final: later
// triggers are remembered but the character stays down.
class Animator : public Component {
public:
    static void Register();

    using Component::SetEnabled;

    Animator() = default;
    // A copy starts from its own rest pose with no triggers received, since
    // the original's remembered model parts are not the copy's.
    Animator(const Animator& other) : Component(other) {}

    // The same id for the same name, in every run; a constant expression, so
    // tables of ids are fixed at compile time. FNV-1a, stable across runs
    // and machines, unlike std::hash.
    static constexpr int StringToHash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char c : name) {
            hash ^= static_cast<std::uint8_t>(c);
            hash *= 16777619u;
        }
        return static_cast<int>(hash);
    }

    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }

    // Every trigger received since the animator woke, oldest first.
    const std::vector<int>& receivedTriggers() const { return received_; }
    bool HasReceived(int id) const;
    PoseState state() const { return state_; }
    float timeInState() const { return timeInState_; }

    // Moves the pose on by a frame and writes it to the model.
    void Advance(float deltaTime);

protected:
    // Brings in the world's render system, which moves animators on.
    void Awake() override;

private:
    struct Rest {
        Handle<Transform> transform;
        Vector3 localPosition;
        Quaternion localRotation;
    };
    void CaptureRest();
    void Apply(const ProceduralPose& pose);

    std::vector<int> received_;
    PoseState state_ = PoseState::Idle;
    float timeInState_ = 0.0f;
    bool restCaptured_ = false;
    // Body first, then the four limbs in the order of kLimbNames.
    std::vector<Rest> rest_;
};

}  // namespace engine
