#pragma once

namespace Norvale::Core::Runtime::EventManager {

// An object that registers all its listeners in one place and removes them in
// another, typically on enable and disable.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void SubscribeEvents() = 0;
    virtual void UnsubscribeEvents() = 0;
};

}  // namespace Norvale::Core::Runtime::EventManager
