#pragma once

#include <functional>
#include <vector>

#include "engine/input/finger.h"

namespace engine {

// A multicast event of finger callbacks. Handlers added or removed while the
// event is being raised take effect from the next raise, so a handler can
// unsubscribe itself safely.
class FingerEvent {
public:
    using Handler = std::function<void(const Finger&)>;
    using Subscription = int;

    // Keep the returned id to unsubscribe; ids are never reused.
    Subscription Subscribe(Handler handler);
    // Unknown or already removed ids are ignored.
    void Unsubscribe(Subscription id);
    void Raise(const Finger& finger);
    int subscriberCount() const;
    void Clear();

private:
    struct Entry {
        Subscription id;
        Handler handler;
        bool removed = false;
    };
    std::vector<Entry> entries_;
    Subscription nextId_ = 1;
    int raising_ = 0;
};

}  // namespace engine
