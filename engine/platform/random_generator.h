#pragma once

#include <cstdint>

namespace engine {

// A small, fast xorshift128 generator. Same seed, same sequence on every
// machine, which replays and tests rely on.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0);

    void Seed(std::uint32_t seed);
    std::uint32_t NextUInt();

    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive
    // when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    float Value();

private:
    std::uint32_t state_[4];
};

// The one generator the whole of a run shares: the current world's, so runs
// on two threads draw from generators of their own.
namespace Random {

RandomGenerator& Shared();
inline void InitState(std::uint32_t seed) {
    Shared().Seed(seed);
}
inline int Range(int minInclusive, int maxExclusive) {
    return Shared().Range(minInclusive, maxExclusive);
}
inline float Range(float minInclusive, float maxInclusive) {
    return Shared().Range(minInclusive, maxInclusive);
}
inline float Value() {
    return Shared().Value();
}

}  // namespace Random
}  // namespace engine
