#pragma once

#include <utility>

namespace Norvale::Core::Runtime::Utils {

// One entry of a WeightedRandomizer. AdjustedWeight is the running total of
// the weights up to and including this entry, as of the randomizer's last
// recount; a Weight changed here counts only after the next recount.
template <typename T>
class WeightedChance {
public:
    // An entry for `value` with `weight`.
    WeightedChance(T value, int weight) : value_(std::move(value)), weight_(weight) {}

    // The value drawn.
    const T& Value() const { return value_; }
    // Replaces the value.
    void SetValue(T value) { value_ = std::move(value); }
    // The entry's own weight.
    int Weight() const { return weight_; }
    // Sets the weight; it counts from the next recount.
    void SetWeight(int weight) { weight_ = weight; }
    // The running total at the last recount.
    float AdjustedWeight() const { return adjustedWeight_; }
    // Set by the randomizer's recount.
    void SetAdjustedWeight(float adjustedWeight) { adjustedWeight_ = adjustedWeight; }

private:
    T value_;
    int weight_;
    float adjustedWeight_ = 0.0f;
};

}  // namespace Norvale::Core::Runtime::Utils
