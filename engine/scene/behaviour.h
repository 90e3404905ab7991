#pragma once

#include <array>

#include "engine/routine/routine.h"
#include "engine/routine/routine_ref.h"
#include "engine/scene/behaviour_callbacks.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

// A component with game code. Besides the lifecycle of every component
// (Awake, OnEnable, OnDisable, OnDestroy) the world calls, on enabled
// behaviours of active objects: Start once before the first Update, Update
// every frame, LateUpdate after all movement, and OnGUI after rendering; the
// physics module calls the trigger callbacks. Order: ExecutionOrder(), then
// creation order.
//
// Timed routines run on a behaviour and stop when its object is deactivated
// or destroyed, or when StopAllRoutines is called; disabling the behaviour
// alone does not stop them.
class Behaviour : public Component {
public:
    using Component::SetEnabled;

    // Runs `routine` up to its first wait before returning. On an object that
    // is not active the routine is not started and an error is logged.
    RoutineRef StartRoutine(Routine routine);
    void StopRoutine(const RoutineRef& routine);
    void StopAllRoutines();

    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other);

    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}

private:
    friend class BehaviourRunList;
    friend class World;

    bool started_ = false;
    bool inStartQueue_ = false;
    // Where each callback's run list keeps this behaviour, or a
    // BehaviourRunList marker.
    std::array<int, kBehaviourCallbackCount> runSlots_{-1, -1, -1};
};

}  // namespace engine
