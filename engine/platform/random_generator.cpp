#include "engine/platform/random_generator.h"

#include "engine/platform/platform_context.h"

namespace engine {
namespace {

// splitmix64 spreads a small seed over the whole state so that nearby seeds
// do not give nearby sequences.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

RandomGenerator::RandomGenerator(std::uint32_t seed) {
    Seed(seed);
}

void RandomGenerator::Seed(std::uint32_t seed) {
    std::uint64_t x = seed;
    for (int i = 0; i < 4; i += 2) {
        std::uint64_t word = SplitMix64(x);
        state_[i] = static_cast<std::uint32_t>(word);
        state_[i + 1] = static_cast<std::uint32_t>(word >> 32);
    }
}

std::uint32_t RandomGenerator::NextUInt() {
    std::uint32_t t = state_[0] ^ (state_[0] << 11);
    state_[0] = state_[1];
    state_[1] = state_[2];
    state_[2] = state_[3];
    state_[3] = state_[3] ^ (state_[3] >> 19) ^ t ^ (t >> 8);
    return state_[3];
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift maps 32 random bits onto the span without a modulo bias
    // worth speaking of for spans far below 2^32.
    std::uint64_t offset = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(offset));
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float RandomGenerator::Value() {
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

namespace Random {

RandomGenerator& Shared() {
    return PlatformContext::Current().random();
}

}  // namespace Random
}  // namespace engine
