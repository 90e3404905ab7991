#include "engine/scene/detail/behaviour_run_list.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/behaviour.h"

namespace engine {
namespace {

bool RunsBefore(int orderA, int sequenceA, int orderB, int sequenceB) {
    return orderA != orderB ? orderA < orderB : sequenceA < sequenceB;
}

}  // namespace

BehaviourRunList::Entry BehaviourRunList::EntryFor(Behaviour& behaviour) {
    return {behaviour.ExecutionOrder(), behaviour.GetInstanceID(), &behaviour,
            behaviour.componentType().behaviourCallbacks()};
}

void BehaviourRunList::Add(Behaviour& behaviour) {
    if (behaviour.runSlot_ != kNotListed) {
        return;
    }
    pending_.push_back(EntryFor(behaviour));
    behaviour.runSlot_ = kPending;
}

void BehaviourRunList::Remove(Behaviour& behaviour) {
    if (behaviour.runSlot_ == kPending) {
        std::erase_if(pending_,
                      [&behaviour](const Entry& entry) { return entry.behaviour == &behaviour; });
    } else if (behaviour.runSlot_ >= 0) {
        entries_[static_cast<std::size_t>(behaviour.runSlot_)].behaviour = nullptr;
        hasHoles_ = true;
    }
    behaviour.runSlot_ = kNotListed;
}

std::size_t BehaviourRunList::size() const {
    return static_cast<std::size_t>(
               std::count_if(entries_.begin(), entries_.end(),
                             [](const Entry& entry) { return entry.behaviour != nullptr; })) +
           pending_.size();
}

void BehaviourRunList::Commit() {
    if (!hasHoles_ && pending_.empty()) {
        return;
    }
    if (hasHoles_) {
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
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].behaviour->runSlot_ = static_cast<int>(i);
    }
}

}  // namespace engine
