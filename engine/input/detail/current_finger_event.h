#pragma once

#include "engine/input/finger_event.h"

namespace engine {

// One of the finger events of whichever world is current, with the
// operations of FingerEvent. Subscriptions belong to the world that was
// current when they were made, and go with it.
class CurrentFingerEvent {
public:
    enum class Phase { Down, Update, Up };

    explicit constexpr CurrentFingerEvent(Phase phase) : phase_(phase) {}

    FingerEvent::Subscription Subscribe(FingerEvent::Handler handler) const;
    void Unsubscribe(FingerEvent::Subscription id) const;
    void Raise(const Finger& finger) const;
    int subscriberCount() const;
    void Clear() const;

private:
    FingerEvent& Resolve() const;

    Phase phase_;
};

}  // namespace engine
