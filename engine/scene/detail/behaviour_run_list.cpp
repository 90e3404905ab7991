/*
 * Keeps the behaviours of one callback sorted while they come and go during a walk. Each behaviour
 * stores its own index into entries_, or a marker, so removing a listed one needs no search. Add
 * only queues and Remove blanks or unqueues; Commit, which Walk runs before and after its loop,
 * applies both and renumbers the slots.
 */
#include "engine/scene/detail/behaviour_run_list.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "engine/scene/behaviour.h"

namespace engine {
namespace {

bool RunsBefore(int orderA, int sequenceA, int orderB, int sequenceB) {
    return orderA != orderB ? orderA < orderB : sequenceA < sequenceB;
}

}  // namespace

BehaviourRunList::BehaviourRunList(BehaviourCallback callback)
    : callback_(callback),
      slotIndex_(static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(callback)))) {}

int& BehaviourRunList::SlotOf(Behaviour& behaviour) const {
    return behaviour.runSlots_[slotIndex_];
}

void BehaviourRunList::Add(Behaviour& behaviour) {
    int& slot = SlotOf(behaviour);
    if (slot != kNotListed || (behaviour.componentType().behaviourCallbacks() & callback_) == 0) {
        return;
    }
    // Order and sequence are copied here, so a listed behaviour keeps its place even if its
    // execution order changes later.
    pending_.push_back({behaviour.ExecutionOrder(), behaviour.GetInstanceID(), &behaviour});
    slot = kPending;
}

void BehaviourRunList::Remove(Behaviour& behaviour) {
    int& slot = SlotOf(behaviour);
    if (slot == kPending) {
        std::erase_if(pending_,
                      [&behaviour](const Entry& entry) { return entry.behaviour == &behaviour; });
    } else if (slot >= 0) {
        // Blanked, not erased, so the walk's index and the other behaviours' slots stay valid.
        entries_[static_cast<std::size_t>(slot)].behaviour = nullptr;
        hasHoles_ = true;
    }
    slot = kNotListed;
}

void BehaviourRunList::Commit() {
    if (!hasHoles_ && pending_.empty()) {
        return;
    }
    if (hasHoles_) {
        // Holes must go before the loop below, which dereferences every entry.
        std::erase_if(entries_, [](const Entry& entry) { return entry.behaviour == nullptr; });
        hasHoles_ = false;
    }
    if (!pending_.empty()) {
        const auto before = [](const Entry& a, const Entry& b) {
            return RunsBefore(a.order, a.sequence, b.order, b.sequence);
        };
        std::sort(pending_.begin(), pending_.end(), before);
        std::vector<Entry> merged;
        merged.reserve(entries_.size() + pending_.size());
        std::merge(entries_.begin(), entries_.end(), pending_.begin(), pending_.end(),
                   std::back_inserter(merged), before);
        entries_ = std::move(merged);
        pending_.clear();
    }
    // Erasing and merging shift entries, so every slot is rewritten, pending ones included.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        SlotOf(*entries_[i].behaviour) = static_cast<int>(i);
    }
}

}  // namespace engine
