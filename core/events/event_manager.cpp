#include "core/events/event_manager.h"

#include <algorithm>

namespace Norvale::Core::Runtime::EventManager {

EventManager& EventManager::Instance() {
    static EventManager instance;
    return instance;
}

void EventManager::Raise(const GameEvent& e) {
    const auto found = delegates_.find(typeid(e));
    if (found == delegates_.end()) {
        return;
    }
    const std::shared_ptr<const ListenerList> listeners = found->second;
    for (const ErasedDelegate& listener : *listeners) {
        listener.invoke(listener.key.target, e);
    }
}

void EventManager::Prepare(std::type_index eventClass) {
    std::shared_ptr<const ListenerList>& stored = delegates_[eventClass];
    if (!stored) {
        stored = std::make_shared<const ListenerList>();
    }
}

void EventManager::Add(std::type_index eventClass, const ErasedDelegate& del) {
    if (!delegateLookup_.emplace(del.key, del).second) {
        return;
    }
    std::shared_ptr<const ListenerList>& stored = delegates_[eventClass];
    auto grown =
        stored ? std::make_shared<ListenerList>(*stored) : std::make_shared<ListenerList>();
    grown->push_back(del);
    stored = std::move(grown);
}

void EventManager::Remove(std::type_index eventClass, const ListenerKey& key) {
    if (delegateLookup_.erase(key) == 0) {
        return;
    }
    const auto found = delegates_.find(eventClass);
    auto shrunk = std::make_shared<ListenerList>(*found->second);
    std::erase_if(*shrunk, [&](const ErasedDelegate& listener) { return listener.key == key; });
    if (shrunk->empty()) {
        delegates_.erase(found);
    } else {
        found->second = std::move(shrunk);
    }
}

}  // namespace Norvale::Core::Runtime::EventManager
