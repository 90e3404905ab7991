#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Norvale::Core::Runtime::Events {

// A list of listeners called in subscription order. Callables cannot be
// compared in C++, so a listener is identified by the id Subscribe returns:
// subscribing the same callable twice gives two ids and two calls per Invoke,
// and Unsubscribe removes exactly the subscription with that id.
template <class... Args>
class MulticastDelegate {
public:
    using Listener = std::function<void(Args...)>;
    using SubscriptionId = std::uint64_t;

    // Id 0 means "not subscribed": an empty listener is refused with it, and
    // unsubscribing it does nothing.
    static constexpr SubscriptionId kNone = 0;

    // Adds `listener` at the end of the list and returns its id; an empty
    // listener is refused with kNone.
    SubscriptionId Subscribe(Listener listener) {
        if (!listener) {
            return kNone;
        }
        auto next = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
        const SubscriptionId id = ++lastId_;
        next->push_back({id, std::move(listener)});
        listeners_ = std::move(next);
        return id;
    }

    // Returns whether a subscription with that id was removed.
    bool Unsubscribe(SubscriptionId id) {
        if (!listeners_) {
            return false;
        }
        auto next = std::make_shared<List>();
        next->reserve(listeners_->size());
        for (const Entry& entry : *listeners_) {
            if (entry.id != id) {
                next->push_back(entry);
            }
        }
        if (next->size() == listeners_->size()) {
            return false;
        }
        listeners_ = next->empty() ? nullptr : std::move(next);
        return true;
    }

    // Whether an Invoke would call anything.
    bool HasSubscribers() const { return listeners_ != nullptr; }

    // Calls the listeners as they stood when the call began: one that
    // subscribes or unsubscribes during the call changes the next call only.
    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = listeners_;
        if (!snapshot) {
            return;
        }
        for (const Entry& entry : *snapshot) {
            entry.listener(args...);
        }
    }

private:
    struct Entry {
        SubscriptionId id;
        Listener listener;
    };
    using List = std::vector<Entry>;

    // Never changed once stored, so an Invoke in progress keeps its list.
    std::shared_ptr<const List> listeners_;
    SubscriptionId lastId_ = kNone;
};

}  // namespace Norvale::Core::Runtime::Events
