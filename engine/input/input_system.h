#pragma once

#include <vector>

#include "engine/input/finger.h"
#include "engine/input/finger_event.h"
#include "engine/input/pointer_event.h"
#include "engine/math/vector2.h"
#include "engine/scene/world_system.h"

namespace engine {

class World;

// The pointer state of one world and its finger events. Update runs at the
// start of every frame of its world and turns the events fed since the last
// frame into this frame's state. Made on first use: feeding Input an event
// makes the current world's one, so back ends, tests and replays need no
// set-up. A new world starts with no fingers down and no subscribers.
class InputSystem : public WorldSystem {
public:
    explicit InputSystem(World& world);
    void RunStage(FrameStage stage) override;

    void Feed(const PointerEvent& event) { queue_.push_back(event); }
    void Update();
    // Forgets every finger, queued event and flag; subscribers are kept.
    void Reset();

    bool primaryDown() const { return primaryDown_; }
    bool primaryHeld() const { return primaryHeld_; }
    bool primaryUp() const { return primaryUp_; }
    Vector2 position() const { return position_; }
    const std::vector<Finger>& fingers() const { return fingers_; }

    FingerEvent& onFingerDown() { return onFingerDown_; }
    FingerEvent& onFingerUpdate() { return onFingerUpdate_; }
    FingerEvent& onFingerUp() { return onFingerUp_; }

private:
    void Apply(const PointerEvent& event, std::vector<Finger>& released);

    std::vector<PointerEvent> queue_;
    std::vector<Finger> fingers_;
    long long primaryPointer_ = 0;
    bool primaryHeld_ = false;
    bool primaryDown_ = false;
    bool primaryUp_ = false;
    Vector2 position_;
    FingerEvent onFingerDown_;
    FingerEvent onFingerUpdate_;
    FingerEvent onFingerUp_;
};

}  // namespace engine
