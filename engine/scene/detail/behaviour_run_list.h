#pragma once

#include <cstddef>
#include <cstdint>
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

    // Calls `call` on every listed behaviour whose class defines `callback`
    // (a BehaviourCallback); the others are skipped without being touched.
    template <class Call>
    void Walk(std::uint8_t callback, Call&& call) {
        Commit();
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry& entry = entries_[i];
            if (entry.behaviour != nullptr && (entry.callbacks & callback) != 0) {
                call(*entry.behaviour);
            }
        }
        Commit();
    }

private:
    struct Entry {
        int order;
        int sequence;
        Behaviour* behaviour;
        std::uint8_t callbacks;
    };

    static Entry EntryFor(Behaviour& behaviour);
    void Commit();

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    bool hasHoles_ = false;
};

}  // namespace engine
