#pragma once

namespace Norvale::Core::Runtime::EventManager {

// An object that registers all its listeners in one place and removes them in
// another, typically on enable and disable.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    // Registers every listener of the handler.
    virtual void SubscribeEvents() = 0;
    // Removes every listener SubscribeEvents registered.
    virtual void UnsubscribeEvents() = 0;
};

}  // namespace Norvale::Core::Runtime::EventManager
