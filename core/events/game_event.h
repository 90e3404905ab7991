#pragma once

namespace Norvale::Core::Runtime::EventManager {

// Base of every event class. Polymorphic so the bus can dispatch on an
// event's exact run-time class.
class GameEvent {
public:
    virtual ~GameEvent() = default;
};

}  // namespace Norvale::Core::Runtime::EventManager
