#pragma once

#include <utility>

namespace Norvale::Core::Runtime::Utils {

// One entry of a WeightedRandomizer. AdjustedWeight is the running total of
// the weights up to and including this entry, as of the randomizer's last
// recount; a Weight changed here counts only after the next recount.
template <typename T>
class WeightedChance {
public:
    WeightedChance(T value, int weight) : value_(std::move(value)), weight_(weight) {}

    const T& Value() const { return value_; }
    void SetValue(T value) { value_ = std::move(value); }
    int Weight() const { return weight_; }
    void SetWeight(int weight) { weight_ = weight; }
    float AdjustedWeight() const { return adjustedWeight_; }
    void SetAdjustedWeight(float adjustedWeight) { adjustedWeight_ = adjustedWeight; }

private:
    T value_;
    int weight_;
    float adjustedWeight_ = 0.0f;
};

}  // namespace Norvale::Core::Runtime::Utils
