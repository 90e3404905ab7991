#pragma once

#include <span>
#include <utility>
#include <vector>

#include "core/utils/weighted_chance.h"
#include "engine/platform/random_generator.h"

namespace Norvale::Core::Runtime::Utils {

// Draws one of its values with probability weight / total weight, from the
// engine's shared random generator. Values are told apart with operator==.
template <typename T>
class WeightedRandomizer {
public:
    // A non-zero seed reseeds the shared generator, which every other user of
    // it feels too.
    WeightedRandomizer(int maxValue, int seed) {
        if (maxValue > 0) {
            elementList_.reserve(static_cast<std::size_t>(maxValue));
        }
        if (seed != 0) {
            SetSeed(seed);
        }
    }

    // Reseeds the shared generator.
    void SetSeed(int seed) { engine::Random::InitState(static_cast<std::uint32_t>(seed)); }

    // Entries in insertion order. Their weights may be changed in place; the
    // change counts from the next AddOrUpdateValue.
    std::span<WeightedChance<T>> ElementList() { return elementList_; }
    // The entries, read only.
    std::span<const WeightedChance<T>> ElementList() const { return elementList_; }
    // The sum of the weights at the last recount; clearing the list keeps it.
    int TotalWeight() const { return totalWeight_; }

    // Drops every entry; the total weight stays until the next recount.
    void ClearElementList() { elementList_.clear(); }

    // Gives `value` the weight `weight`, adding it at the end when it is new,
    // and recounts.
    void AddOrUpdateValue(T value, int weight) {
        if (WeightedChance<T>* entry = TryGetValue(value)) {
            entry->SetWeight(weight);
        } else {
            elementList_.emplace_back(std::move(value), weight);
        }
        AdjustWeight();
    }

    // The weight of `value`, or 0 when it has no entry.
    int GetWeight(const T& value) const {
        const WeightedChance<T>* entry = TryGetValue(value);
        return entry != nullptr ? entry->Weight() : 0;
    }

    // The default T when nothing can be drawn: an empty list, only zero
    // weights, or a list cleared since the last recount.
    T GetRandom() const {
        const int r = engine::Random::Range(0, totalWeight_);
        for (const WeightedChance<T>& entry : elementList_) {
            if (entry.AdjustedWeight() > static_cast<float>(r)) {
                return entry.Value();
            }
        }
        return T{};
    }

private:
    void AdjustWeight() {
        totalWeight_ = 0;
        for (WeightedChance<T>& entry : elementList_) {
            totalWeight_ += entry.Weight();
            entry.SetAdjustedWeight(static_cast<float>(totalWeight_));
        }
    }

    WeightedChance<T>* TryGetValue(const T& value) {
        for (WeightedChance<T>& entry : elementList_) {
            if (entry.Value() == value) {
                return &entry;
            }
        }
        return nullptr;
    }
    const WeightedChance<T>* TryGetValue(const T& value) const {
        return const_cast<WeightedRandomizer*>(this)->TryGetValue(value);
    }

    std::vector<WeightedChance<T>> elementList_;
    int totalWeight_ = 0;
};

}  // namespace Norvale::Core::Runtime::Utils
