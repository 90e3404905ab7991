#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Behaviour;

// The started, enabled behaviours of active objects, in execution order and
// then creation order: what every-frame, after-movement and GUI callbacks
// walk. Behaviours added or removed during a walk join or leave the order
// after it; a removed one is skipped at once.
class BehaviourRunList {
public:
    static constexpr int kNotListed = -1;
    static constexpr int kPending = -2;

    BehaviourRunList() = default;
    BehaviourRunList(const BehaviourRunList&) = delete;
    BehaviourRunList& operator=(const BehaviourRunList&) = delete;

    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    std::size_t size() const;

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

    static Entry EntryFor(Behaviour& behaviour);
    void Commit();

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    bool hasHoles_ = false;
};

}  // namespace engine
