/*
 * Delivers events to the listeners of their class while letting those listeners register and
 * unregister during delivery. Add and Remove first settle in delegateLookup_ whether anything
 * changes, then build a modified copy of the class's list and swap it in through Replace. Raise
 * walks a list without copying it. A list swapped out meanwhile is parked in retired_, which
 * RaiseScope empties when the outermost raise ends.
 */
#include "core/events/event_manager.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace Norvale::Core::Runtime::EventManager {
namespace {

// Counts the raises in progress for as long as one runs, listeners that throw
// included, so lists replaced meanwhile are freed only once none is walking.
class RaiseScope {
public:
    RaiseScope(int& running, std::vector<std::shared_ptr<const void>>& retired)
        : running_(running), retired_(retired) {
        ++running_;
    }
    ~RaiseScope() {
        // Raises can nest: a listener raising another event takes the count from 1 to 2, and the
        // inner scope's end only brings it back to 1, so the outer walk keeps its list.
        if (--running_ == 0) {
            retired_.clear();
        }
    }
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;

private:
    int& running_;
    std::vector<std::shared_ptr<const void>>& retired_;
};

}  // namespace

EventManager& EventManager::Instance() {
    return engine::World::Current().State<EventManager>();
}

void EventManager::Raise(const GameEvent& e) {
    const auto found = delegates_.find(&typeid(e));
    if (found == delegates_.end()) {
        return;
    }
    // Refers to the list itself, not to the map's slot, so a listener may add or erase map entries
    // during the loop.
    const ListenerList& listeners = *found->second;
    const RaiseScope scope(raisesRunning_, retired_);
    for (const ErasedDelegate& listener : listeners) {
        listener.invoke(listener.key.target, e);
    }
}

void EventManager::Prepare(EventClass eventClass) {
    std::shared_ptr<const ListenerList>& stored = delegates_[eventClass];
    if (!stored) {
        stored = std::make_shared<const ListenerList>();
    }
}

void EventManager::Add(EventClass eventClass, const ErasedDelegate& del) {
    if (!delegateLookup_.emplace(del.key, del).second) {
        return;
    }
    std::shared_ptr<const ListenerList>& stored = delegates_[eventClass];
    auto grown =
        stored ? std::make_shared<ListenerList>(*stored) : std::make_shared<ListenerList>();
    grown->push_back(del);
    Replace(stored, std::move(grown));
}

void EventManager::Remove(EventClass eventClass, const ListenerKey& key) {
    if (delegateLookup_.erase(key) == 0) {
        return;
    }
    const auto found = delegates_.find(eventClass);
    auto shrunk = std::make_shared<ListenerList>(*found->second);
    std::erase_if(*shrunk, [&](const ErasedDelegate& listener) { return listener.key == key; });
    if (shrunk->empty()) {
        // The list goes through Replace before its entry is erased. Erasing alone would free a
        // list that a running raise may still be walking.
        Replace(found->second, nullptr);
        delegates_.erase(found);
    } else {
        Replace(found->second, std::move(shrunk));
    }
}

void EventManager::Replace(std::shared_ptr<const ListenerList>& stored,
                           std::shared_ptr<const ListenerList> list) {
    // With no raise running, the old list is not retired and the assignment below drops it at
    // once.
    if (raisesRunning_ > 0 && stored) {
        retired_.push_back(std::move(stored));
    }
    stored = std::move(list);
}

}  // namespace Norvale::Core::Runtime::EventManager
