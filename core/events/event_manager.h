#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/events/game_event.h"

namespace Norvale::Core::Runtime::EventManager {

// A bus keyed by event class: every listener registered for the exact class
// of a raised event is called with it, in registration order.
class EventManager {
    // A listener is the same listener when it calls the same operation on the
    // same object; that pair is what registration and removal compare.
    struct ListenerKey {
        void* target;
        const void* operation;
        bool operator==(const ListenerKey&) const = default;
    };
    struct ListenerKeyHash {
        std::size_t operator()(const ListenerKey& key) const {
            return std::hash<const void*>()(key.target) * 31 ^
                   std::hash<const void*>()(key.operation);
        }
    };
    // The stored form of a listener: takes the base event and converts it to
    // the class the listener was registered for.
    struct ErasedDelegate {
        ListenerKey key;
        void (*invoke)(void* target, const GameEvent& e);
    };

public:
    // What callers register for events of class T. Build one with Of: a member
    // function on an object, a free function, or an object's call operator.
    // The bus refers to the object; it must stay alive while registered.
    template <class T>
    class EventDelegate {
        static_assert(std::is_base_of_v<GameEvent, T>, "events derive from GameEvent");

    public:
        // A listener calling Method (a member function taking const T&) on
        // `object`.
        template <auto Method, class Object>
        static EventDelegate Of(Object& object) {
            static_assert(std::is_invocable_v<decltype(Method), Object&, const T&>);
            return EventDelegate(
                Target(object), &operationTag<Method>, [](void* target, const GameEvent& e) {
                    std::invoke(Method, *static_cast<Object*>(target), static_cast<const T&>(e));
                });
        }

        // A listener calling Function, a free function taking const T&.
        template <auto Function>
        static EventDelegate Of() {
            static_assert(std::is_invocable_v<decltype(Function), const T&>);
            return EventDelegate(nullptr, &operationTag<Function>, [](void*, const GameEvent& e) {
                std::invoke(Function, static_cast<const T&>(e));
            });
        }

        // A listener calling `callable` (a lambda or any object with a call
        // operator taking const T&); the bus keeps its address, not a copy.
        template <class Callable>
        static EventDelegate Of(Callable& callable) {
            static_assert(std::is_invocable_v<Callable&, const T&>);
            return EventDelegate(
                Target(callable), &callableTag<Callable>, [](void* target, const GameEvent& e) {
                    std::invoke(*static_cast<Callable*>(target), static_cast<const T&>(e));
                });
        }

        // Calls the listener with `e` directly, as the bus does.
        void operator()(const T& e) const { erased_.invoke(erased_.key.target, e); }

    private:
        friend class EventManager;

        // One variable per operation: its address names the operation even
        // where two operations compile to identical code.
        template <auto Operation>
        static constexpr char operationTag = 0;
        template <class Callable>
        static constexpr char callableTag = 0;

        template <class Object>
        static void* Target(Object& object) {
            return const_cast<void*>(static_cast<const void*>(&object));
        }

        EventDelegate(void* target, const void* operation, void (*invoke)(void*, const GameEvent&))
            : erased_{{target, operation}, invoke} {}

        ErasedDelegate erased_;
    };

    EventManager() = default;
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    // The current world's bus, created on its first use in that world.
    static EventManager& Instance();

    // Registering a listener that is already registered changes nothing, so it
    // is still called once per event.
    template <class T>
    void AddListener(EventDelegate<T> del) {
        Add(&typeid(T), del.erased_);
    }

    // Prepares T's listener list ahead of the first listener, so a raise of T
    // finds its entry from then on. Listeners already registered for T stay.
    // T need not be an event class: nothing can be raised for one that is not.
    template <class T>
    void AddListener() {
        Prepare(&typeid(T));
    }

    // Removing a listener that is not registered does nothing.
    template <class T>
    void RemoveListener(EventDelegate<T> del) {
        Remove(&typeid(T), del.erased_.key);
    }

    // How many listeners are registered, over all event classes.
    int DelegateLookupCount() const { return static_cast<int>(delegateLookup_.size()); }

    // Calls the listeners of e's exact class as they stood when the call
    // began: listeners added or removed by a listener take effect from the
    // next event on.
    void Raise(const GameEvent& e);

private:
    using ListenerList = std::vector<ErasedDelegate>;

    // An event class is keyed by the address of its type_info: the program
    // is one image, so each class has exactly one, and a raise hashes a
    // pointer instead of the class's name.
    using EventClass = const std::type_info*;

    void Prepare(EventClass eventClass);
    void Add(EventClass eventClass, const ErasedDelegate& del);
    void Remove(EventClass eventClass, const ListenerKey& key);
    // Stores `list` under the class's entry; the list it replaces is kept
    // until no raise is running, since one may still be walking it.
    void Replace(std::shared_ptr<const ListenerList>& stored,
                 std::shared_ptr<const ListenerList> list);

    // Lists are immutable once stored; changing one stores a new list, so a
    // dispatch in progress keeps the one it started with.
    std::unordered_map<EventClass, std::shared_ptr<const ListenerList>> delegates_;
    std::unordered_map<ListenerKey, ErasedDelegate, ListenerKeyHash> delegateLookup_;
    int raisesRunning_ = 0;
    // Replaced lists, owned only until the running raises are done with them.
    std::vector<std::shared_ptr<const void>> retired_;
};

}  // namespace Norvale::Core::Runtime::EventManager
