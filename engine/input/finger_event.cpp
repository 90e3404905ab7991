/*
 * Keeps handlers in subscription order and calls them in turn. Removal during a raise only marks
 * an entry, so indexes stay valid for the running loop; marked entries are erased once raising_ is
 * back at 0, which also covers a handler that raises the same event again.
 */
#include "engine/input/finger_event.h"

#include <algorithm>

namespace engine {

FingerEvent::Subscription FingerEvent::Subscribe(Handler handler) {
    const Subscription id = nextId_++;
    entries_.push_back({id, std::move(handler)});
    return id;
}

void FingerEvent::Unsubscribe(Subscription id) {
    for (Entry& entry : entries_) {
        if (entry.id == id) {
            entry.removed = true;
        }
    }
    if (raising_ == 0) {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }
}

void FingerEvent::Raise(const Finger& finger) {
    ++raising_;
    // Only the handlers present when the raise began are called; the vector
    // may grow while a handler runs, so index instead of iterating.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].removed) {
            // The copy keeps the running function alive: a handler that subscribes another may
            // make entries_ reallocate, which would destroy the stored one in mid-call.
            Handler handler = entries_[i].handler;
            handler(finger);
        }
    }
    --raising_;
    if (raising_ == 0) {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }
}

int FingerEvent::subscriberCount() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void FingerEvent::Clear() {
    for (Entry& entry : entries_) {
        entry.removed = true;
    }
    if (raising_ == 0) {
        entries_.clear();
    }
}

}  // namespace engine
