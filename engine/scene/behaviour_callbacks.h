#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

class Behaviour;

// Which per-frame callbacks a behaviour class defines. The frame loop walks
// only the behaviours that have each one, so a class that never overrides
// LateUpdate or OnGUI costs nothing in those passes.
enum BehaviourCallback : std::uint8_t {
    kUpdateCallback = 1,
    kLateUpdateCallback = 2,
    kGuiCallback = 4,
    kAllBehaviourCallbacks = kUpdateCallback | kLateUpdateCallback | kGuiCallback,
};
constexpr std::size_t kBehaviourCallbackCount = 3;

namespace detail {

// Looks the callbacks up as seen from a class derived from T, so protected
// overrides are visible. The member pointer's class tells where the callback
// was last declared: still Behaviour means T never overrode it. An override
// that T made private cannot be named from here, and counts as defined.
template <class T>
struct BehaviourCallbackProbe : T {
    static constexpr std::uint8_t Mask() {
        std::uint8_t mask = 0;
        if constexpr (requires { &BehaviourCallbackProbe::Update; }) {
            if (!std::is_same_v<decltype(&BehaviourCallbackProbe::Update), void (Behaviour::*)()>) {
                mask |= kUpdateCallback;
            }
        } else {
            mask |= kUpdateCallback;
        }
        if constexpr (requires { &BehaviourCallbackProbe::LateUpdate; }) {
            if (!std::is_same_v<decltype(&BehaviourCallbackProbe::LateUpdate),
                                void (Behaviour::*)()>) {
                mask |= kLateUpdateCallback;
            }
        } else {
            mask |= kLateUpdateCallback;
        }
        if constexpr (requires { &BehaviourCallbackProbe::OnGUI; }) {
            if (!std::is_same_v<decltype(&BehaviourCallbackProbe::OnGUI), void (Behaviour::*)()>) {
                mask |= kGuiCallback;
            }
        } else {
            mask |= kGuiCallback;
        }
        return mask;
    }
};

}  // namespace detail

// The callbacks class T defines; every callback for a final class, which
// cannot be probed.
template <class T>
constexpr std::uint8_t BehaviourCallbacksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else if constexpr (std::is_final_v<T>) {
        return kAllBehaviourCallbacks;
    } else {
        return detail::BehaviourCallbackProbe<T>::Mask();
    }
}

}  // namespace engine
