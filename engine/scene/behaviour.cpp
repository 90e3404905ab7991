/*
 * Forwards routine calls to the scheduler of the object's world, passing this behaviour as the
 * owner that later stops are matched against.
 */
#include "engine/scene/behaviour.h"

#include "engine/platform/log.h"
#include "engine/routine/detail/routine_state.h"
#include "engine/scene/world.h"

namespace engine {

// Only the base part is copied; the start flags and run-list slots keep their initial values, so a
// copy does not take over its source's place in the run lists.
Behaviour::Behaviour(const Behaviour& other) : Component(other) {}

RoutineRef Behaviour::StartRoutine(Routine routine) {
    if (IsBeingDestroyed() || !sceneObject()->activeInHierarchy()) {
        Log::Error("Routine couldn't be started because the scene object '" + name() +
                   "' is inactive");
        return {};
    }
    World& world = sceneObject()->world();
    RoutineRef started;
    world.Invoke([&] { started = world.routines().Start(this, std::move(routine)); });
    return started;
}

void Behaviour::StopRoutine(const RoutineRef& routine) {
    // Only routines this behaviour started are its to stop.
    if (routine.IsRunning() && routine.state()->owner == this) {
        sceneObject()->world().routines().Stop(routine);
    }
}

void Behaviour::StopAllRoutines() {
    sceneObject()->world().routines().StopAll(this);
}

}  // namespace engine
