#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/behaviour_callbacks.h"

namespace engine {

class Behaviour;

// The started, enabled behaviours of active objects whose class defines one
// per-frame callback, in execution order and then creation order: what that
// callback's pass walks, so behaviours without it are never visited.
// Behaviours added or removed during a walk join or leave the order after it;
// a removed one is skipped at once.
class BehaviourRunList {
public:
    static constexpr int kNotListed = -1;
    static constexpr int kPending = -2;

    explicit BehaviourRunList(BehaviourCallback callback);
    BehaviourRunList(const BehaviourRunList&) = delete;
    BehaviourRunList& operator=(const BehaviourRunList&) = delete;

    // A behaviour whose class does not define the list's callback is left out.
    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);

    template <class Call>
    void Walk(Call&& call) {
        Commit();
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (Behaviour* behaviour = entries_[i].behaviour) {
                call(*behaviour);
            }
        }
        Commit();
    }

private:
    struct Entry {
        int order;
        int sequence;
        Behaviour* behaviour;
    };

    int& SlotOf(Behaviour& behaviour) const;
    void Commit();

    BehaviourCallback callback_;
    // Which of a behaviour's run slots this list keeps.
    std::size_t slotIndex_;
    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    bool hasHoles_ = false;
};

}  // namespace engine
