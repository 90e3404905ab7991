/*
 * Forwards its calls to one of three finger events of the current world's InputSystem, chosen by
 * phase. The event is looked up on each call and not kept, so calls follow a change of
 * World::Current().
 */
#include "engine/input/detail/current_finger_event.h"

#include <utility>

#include "engine/input/input_system.h"
#include "engine/scene/world.h"

namespace engine {

FingerEvent& CurrentFingerEvent::Resolve() const {
    InputSystem& input = World::Current().System<InputSystem>();
    switch (phase_) {
        case Phase::Down:
            return input.onFingerDown();
        case Phase::Update:
            return input.onFingerUpdate();
        case Phase::Up:
            break;
    }
    return input.onFingerUp();
}

FingerEvent::Subscription CurrentFingerEvent::Subscribe(FingerEvent::Handler handler) const {
    return Resolve().Subscribe(std::move(handler));
}

// The id belongs to the event that issued it, so the world current at Subscribe must be current
// here too.
void CurrentFingerEvent::Unsubscribe(FingerEvent::Subscription id) const {
    Resolve().Unsubscribe(id);
}

void CurrentFingerEvent::Raise(const Finger& finger) const {
    Resolve().Raise(finger);
}

int CurrentFingerEvent::subscriberCount() const {
    return Resolve().subscriberCount();
}

void CurrentFingerEvent::Clear() const {
    Resolve().Clear();
}

}  // namespace engine
